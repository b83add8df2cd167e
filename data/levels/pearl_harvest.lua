-- Three pearls at the feet of three shafts: the small fish carries them up one at a time while the big fish is stuck in a crack.
-- room style: reef
file_include("script/level_lib.lua")

lib.createRoom{
    picture = "images/rooms/pearl_harvest/bg.png",
    map = [[
#######.########.#######...#####
#####...######...#######...#####
#####...######...#######...#####
#####...######...#######...#####
#####...######...#######...#####
#####...######...#######...#####
#####...######...#######...#####
#####...######...#######...#####
#####...######...#######...#####
#####...######...#######...#####
#####...######...#BBBB##...#####
#####...######....BBBB##...#####
#####...######...#######...#####
#####...######...#######...#####
#####...######...#######...#####
#####...######...#######...#####
#####...######...#######...#####
#####...######...#######...#####
#####...######...#######...#####
#####...######...#######...#####
#####...######...#######...#####
#####..X######..X#######..X#####
#sss...S........S.........S..###
########.########.#########.####
]],
    legend = {
        ["#"] = {kind = "item_fixed", name = "walls", picture = "images/rooms/pearl_harvest/walls.png"},
        s = {kind = "fish_small", name = "small"},
        B = {kind = "fish_big", name = "big", goal = "goal_alive"},
        X = {kind = "item_light", goal = "goal_out", each = true, picture = "images/items/light/pearl.png"},
        S = {kind = "item_light", each = true, picture = "images/items/light/crate.png"},
    },
}

lib.addSounds()
sound_playMusic("music/level_pearl.ogg")

lib.addFonts()
lib.addDialogs{
    {name = "big_stuck", font = "big",
     en = "I swam into this crack after a pearl, and now I cannot get out.",
     cs = "Vplaval jsem do téhle škvíry za perlou a teď nemůžu ven.",
     de = "Ich bin einer Perle in diesen Spalt nachgeschwommen und komme nicht mehr heraus.",
     sound = {en = "sound/speech/pearl_harvest/big_stuck__en.ogg", cs = "sound/speech/pearl_harvest/big_stuck__cs.ogg"}},
    {name = "small_three", font = "small",
     en = "Three pearls, three shafts. I will take them up one at a time.",
     cs = "Tři perly, tři šachty. Vynesu je jednu po druhé.",
     de = "Drei Perlen, drei Schächte. Ich trage sie eine nach der anderen hinauf.",
     sound = {en = "sound/speech/pearl_harvest/small_three__en.ogg", cs = "sound/speech/pearl_harvest/small_three__cs.ogg"}},
    {name = "big_long", font = "big",
     en = "That is a long way up and down again. Stop under each pearl, never past it.",
     cs = "To je dlouhá cesta nahoru a zase dolů. Zastav se pod každou perlou, nikdy ne za ní.",
     de = "Das ist ein langer Weg hinauf und wieder hinunter. Halt unter jeder Perle an, nie dahinter.",
     sound = {en = "sound/speech/pearl_harvest/big_long__en.ogg", cs = "sound/speech/pearl_harvest/big_long__cs.ogg"}},
    {name = "small_last", font = "small",
     en = "And the last shaft takes me out with the last pearl. Wait here, I will bring help.",
     cs = "A poslední šachtou vyplavu i s poslední perlou. Počkej tu, přivedu pomoc.",
     de = "Und durch den letzten Schacht schwimme ich mit der letzten Perle hinaus. Warte hier, ich hole Hilfe.",
     sound = {en = "sound/speech/pearl_harvest/small_last__en.ogg", cs = "sound/speech/pearl_harvest/small_last__cs.ogg"}},
}

-- The fish answer the first push of steel, a fall, a death and leaving.
lib.react()

-- The fish talk when the player enters the level, not after undo, load or restart.
lib.oncePerVisit("opening", function()
    lib.planDialog{
        {lib.model("big"), "big_stuck"},
        {lib.model("small"), "small_three"},
        {lib.model("big"), "big_long"},
        {lib.model("small"), "small_last"},
    }
end)
