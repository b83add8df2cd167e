-- A tower on the small fish's back: the big fish pushes the crate off the top of the pearl.
-- room style: cave
file_include("script/level_lib.lua")

lib.createRoom{
    picture = "images/rooms/crate_hat/bg.png",
    map = [[
#....####...########
#....####...########
#....####...########
#....####...########
#....####...########
#BBBB.......########
#BBBB.........######
#########...########
#########...########
#########...########
#########...########
#########..a########
#########..X########
##...sss...S..######
####################
]],
    legend = {
        ["#"] = {kind = "item_fixed", name = "walls", picture = "images/rooms/crate_hat/walls.png"},
        s = {kind = "fish_small", name = "small"},
        B = {kind = "fish_big", name = "big"},
        X = {kind = "item_light", name = "pearl", goal = "goal_out", picture = "images/items/light/pearl.png"},
        a = {kind = "item_light", name = "hat", picture = "images/items/light/crate.png"},
        S = {kind = "item_light", name = "crate", picture = "images/items/light/crate.png"},
    },
}

lib.addSounds()
sound_playMusic("music/level_pearl.ogg")

lib.addFonts()
lib.addDialogs{
    {name = "small_hat", font = "small",
     en = "A crate on my pearl. It will not fit through the roof.",
     cs = "Bedna na mé perle. Stropem neprojde.",
     de = "Eine Kiste auf meiner Perle. Die passt nicht durchs Dach.",
     sound = {en = "sound/speech/crate_hat/small_hat__en.ogg", cs = "sound/speech/crate_hat/small_hat__cs.ogg"}},
    {name = "big_hold", font = "big",
     en = "Maybe I can help from my corridor.",
     cs = "Možná pomůžu ze své chodby.",
     de = "Vielleicht kann ich von meinem Gang aus helfen.",
     sound = {en = "sound/speech/crate_hat/big_hold__en.ogg", cs = "sound/speech/crate_hat/big_hold__cs.ogg"}},
    {name = "big_far", font = "big",
     en = "But do not swim up too far with it.",
     cs = "Ale nevyplouvej s tím moc vysoko.",
     de = "Aber schwimm damit nicht zu weit hinauf.",
     sound = {en = "sound/speech/crate_hat/big_far__en.ogg", cs = "sound/speech/crate_hat/big_far__cs.ogg"}},
    {name = "small_only", font = "small",
     en = "Something fell. Is my pearl still there?",
     cs = "Něco spadlo. Je tam ještě moje perla?",
     de = "Da ist etwas gefallen. Ist meine Perle noch da?",
     sound = {en = "sound/speech/crate_hat/small_only__en.ogg", cs = "sound/speech/crate_hat/small_only__cs.ogg"}},
}

-- The fish answer the first fall with lines of this room; a death and the
-- rest get the shared answers.
lib.react{
    fall = {"small", "small_only"},
}

-- The fish talk when the player enters the level, not after undo, load or restart.
-- They wait until the level's name has gone from the top of the room,
-- so that the room is seen whole for a while.
lib.oncePerVisit("opening", function()
    lib.planWait(30)
    lib.planDialog{
        {lib.model("small"), "small_hat"},
        {lib.model("big"), "big_hold"},
        {lib.model("big"), "big_far"},
    }
end)
