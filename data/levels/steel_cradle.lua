-- Two pearls: the small fish takes the one on the crate, the big fish the one on steel.
-- room style: reef
file_include("script/level_lib.lua")

lib.createRoom{
    picture = "images/rooms/steel_cradle/bg.png",
    map = [[
#####....#...###
#####....#...###
#####....#...###
#####....#...###
#####....#..X###
#####....sssS.##
#####....#######
#####....#######
#####...X#######
#BBBB...T.....##
#BBBB...T......#
################
]],
    legend = {
        ["#"] = {kind = "item_fixed", name = "walls", picture = "images/rooms/steel_cradle/walls.png"},
        s = {kind = "fish_small", name = "small"},
        B = {kind = "fish_big", name = "big"},
        X = {kind = "item_light", goal = "goal_out", each = true, picture = "images/items/light/pearl.png"},
        S = {kind = "item_light", name = "crate", picture = "images/items/light/crate.png"},
        T = {kind = "item_heavy", each = true, picture = "images/items/heavy/steel.png"},
    },
}

lib.addSounds()
sound_playMusic("music/level_pearl.ogg")

lib.addFonts()
lib.addDialogs{
    {name = "small_two", font = "small",
     en = "My pearl lies on a crate, and yours lies on steel.",
     cs = "Moje perla leží na bedně a tvoje na oceli.",
     de = "Meine Perle liegt auf einer Kiste, deine auf Stahl.",
     sound = {en = "sound/speech/steel_cradle/small_two__en.ogg", cs = "sound/speech/steel_cradle/small_two__cs.ogg"}},
    {name = "big_steel", font = "big",
     en = "Steel is mine to move. I push it away and the pearl rides up on my back.",
     cs = "Ocel je moje práce. Odstrčím ji a perla mi pojede nahoru na zádech.",
     de = "Stahl ist meine Sache. Ich schiebe ihn weg, und die Perle fährt auf meinem Rücken hinauf.",
     sound = {en = "sound/speech/steel_cradle/big_steel__en.ogg", cs = "sound/speech/steel_cradle/big_steel__cs.ogg"}},
    {name = "small_once", font = "small",
     en = "Push just far enough. A pearl that falls off never gets up again.",
     cs = "Strč jen tak daleko, jak je třeba. Perla, která spadne, už se nahoru nedostane.",
     de = "Schieb nur so weit wie nötig. Eine Perle, die herunterfällt, kommt nie wieder hinauf.",
     sound = {en = "sound/speech/steel_cradle/small_once__en.ogg", cs = "sound/speech/steel_cradle/small_once__cs.ogg"}},
    {name = "big_each", font = "big",
     en = "One each, then. See you at the surface.",
     cs = "Tak každý jednu. Uvidíme se u hladiny.",
     de = "Also jeder eine. Wir sehen uns an der Oberfläche.",
     sound = {en = "sound/speech/steel_cradle/big_each__en.ogg", cs = "sound/speech/steel_cradle/big_each__cs.ogg"}},
}

-- The fish answer the first push of steel, a fall, a death and leaving.
lib.react()

-- The fish talk when the player enters the level, not after undo, load or restart.
lib.oncePerVisit("opening", function()
    lib.planDialog{
        {lib.model("small"), "small_two"},
        {lib.model("big"), "big_steel"},
        {lib.model("small"), "small_once"},
        {lib.model("big"), "big_each"},
    }
end)
