-- Who goes first: steel dropped into the shaft closes it for good.
file_include("script/level_lib.lua")

lib.createRoom{
    picture = "images/rooms/falling_danger/bg.png",
    map = [[
################
################
################
##BBBBS.........
##BBBBS.........
########...#####
##.....#...#####
##.sss.....#####
################
################
################
################
]],
    legend = {
        ["#"] = {kind = "item_fixed", picture = "images/rooms/falling_danger/walls.png"},
        s = {kind = "fish_small", name = "small"},
        B = {kind = "fish_big", name = "big"},
        S = {kind = "item_heavy", name = "steel", picture = "images/items/heavy/steel_tall.png"},
    },
}

lib.addSounds()
sound_playMusic("music/level_fall.ogg")

lib.addFonts()
lib.addDialogs{
    {name = "small_shaft", font = "small",
     en = "If that steel falls down the shaft, it closes the way for good.",
     cs = "Když ta ocel spadne do šachty, zavře cestu navždy.",
     de = "Wenn der Stahl in den Schacht fällt, ist der Weg für immer zu.",
     sound = {en = "sound/speech/falling_danger/small_shaft__en.ogg", cs = "sound/speech/falling_danger/small_shaft__cs.ogg"}},
    {name = "big_first", font = "big",
     en = "Then let us think before we swim.",
     cs = "Tak si to nejdřív promysleme.",
     de = "Dann lass uns erst nachdenken.",
     sound = {en = "sound/speech/falling_danger/big_first__en.ogg", cs = "sound/speech/falling_danger/big_first__cs.ogg"}},
    {name = "big_push", font = "big",
     en = "It slides. Where will it stop?",
     cs = "Klouže. Kde se zastaví?",
     de = "Er rutscht. Wo bleibt er stehen?",
     sound = {en = "sound/speech/falling_danger/big_push__en.ogg", cs = "sound/speech/falling_danger/big_push__cs.ogg"}},
    {name = "small_down", font = "small",
     en = "There it goes. I hope I am on the right side.",
     cs = "A padá. Snad jsem na správné straně.",
     de = "Da fällt er. Hoffentlich bin ich auf der richtigen Seite.",
     sound = {en = "sound/speech/falling_danger/small_down__en.ogg", cs = "sound/speech/falling_danger/small_down__cs.ogg"}},
}

-- The fish answer the first push of steel and the first fall with lines of
-- this room; a death and the rest get the shared answers.
lib.react{
    steel = {"big", "big_push"},
    fall = {"small", "small_down"},
}

-- The fish talk when the player enters the level, not after undo, load or restart.
lib.oncePerVisit("opening", function()
    lib.planDialog{
        {lib.model("small"), "small_shaft"},
        {lib.model("big"), "big_first"},
    }
end)
