-- Two steel blocks in the small fish's corridor, each beside the pocket it
-- belongs in. The crab starts right beside one of them, on the side it
-- must not push from; the tunnels above lead round to the other sides.
-- room style: cave
file_include("script/level_lib.lua")

lib.createRoom{
    picture = "images/rooms/crab_sides/bg.png",
    map = [[
####################
####################
####################
####################
#####..........#####
#####.#.######.#####
#####.#.######.#####
......Hc.....H..sss#
#######.##.#########
####################
####################
###############BBBB.
###############BBBB.
####################
####################
]],
    legend = {
        ["#"] = {kind = "item_fixed", name = "walls", picture = "images/rooms/crab_sides/walls.png"},
        s = {kind = "fish_small", name = "small"},
        B = {kind = "fish_big", name = "big"},
        H = {kind = "item_heavy", each = true, picture = "images/items/heavy/steel.png"},
        c = {kind = "fish_EXTRA-NSWE", name = "crab", picture = "images/items/heavy/crab.png"},
    },
}

lib.addSounds()
sound_playMusic("music/level_crab.ogg")

lib.addFonts()
lib.addDialogs{
    {name = "small_two", font = "small",
     en = "Two steel blocks this time, each with a pocket beside it.",
     cs = "Tentokrát dva kusy oceli, každý s důlkem vedle sebe.",
     de = "Diesmal zwei Stahlblöcke, jeder mit einer Mulde daneben.",
     sound = {en = "sound/speech/crab_sides/small_two__en.ogg", cs = "sound/speech/crab_sides/small_two__cs.ogg"}},
    {name = "big_wrong", font = "big",
     en = "Pushed the wrong way, a block never comes back.",
     cs = "Strčený na špatnou stranu se kus už nevrátí.",
     de = "In die falsche Richtung geschoben, kommt ein Block nie zurück.",
     sound = {en = "sound/speech/crab_sides/big_wrong__en.ogg", cs = "sound/speech/crab_sides/big_wrong__cs.ogg"}},
    {name = "small_crab", font = "small",
     en = "The crab sits right next to one. Not yet, crab!",
     cs = "Krab sedí hned vedle jednoho. Ještě ne, krabe!",
     de = "Die Krabbe sitzt direkt neben einem. Noch nicht, Krabbe!",
     sound = {en = "sound/speech/crab_sides/small_crab__en.ogg", cs = "sound/speech/crab_sides/small_crab__cs.ogg"}},
    {name = "big_tunnels", font = "big",
     en = "The tunnels above lead round to the other side.",
     cs = "Tunely nahoře vedou kolem na druhou stranu.",
     de = "Die Tunnel oben führen herum auf die andere Seite.",
     sound = {en = "sound/speech/crab_sides/big_tunnels__en.ogg", cs = "sound/speech/crab_sides/big_tunnels__cs.ogg"}},
}

-- The fish answer the first push of steel, a fall, a death and leaving.
lib.react()

-- The fish talk when the player enters the level, not after undo, load or restart.
lib.oncePerVisit("opening", function()
    lib.planDialog{
        {lib.model("small"), "small_two"},
        {lib.model("big"), "big_wrong"},
        {lib.model("small"), "small_crab"},
        {lib.model("big"), "big_tunnels"},
    }
end)
