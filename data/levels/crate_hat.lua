-- A tower on the small fish's back: the big fish pushes the crate off the top of the pearl.
-- room style: cave
file_include("script/level_lib.lua")

lib.createRoom{
    picture = "images/rooms/crate_hat/bg.png",
    map = [[
######....####...###
######....####...###
######....####...###
######....####...###
######....####...###
######BBBB.......###
######BBBB.........#
##############...###
##############...###
##############...###
##############...###
##############..a###
##############..X###
#######...sss...S..#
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
     en = "A crate on top!",
     cs = "Nahoře bedna!",
     de = "Oben eine Kiste!",
     sound = {en = "sound/speech/crate_hat/small_hat__en.ogg", cs = "sound/speech/crate_hat/small_hat__cs.ogg"}},
    {name = "big_hold", font = "big",
     en = "I can help.",
     cs = "Pomůžu ti.",
     de = "Ich helfe dir.",
     sound = {en = "sound/speech/crate_hat/big_hold__en.ogg", cs = "sound/speech/crate_hat/big_hold__cs.ogg"}},
    {name = "big_far", font = "big",
     en = "Not too high!",
     cs = "Ne moc vysoko!",
     de = "Nicht zu hoch!",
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
-- They wait until the level's name has gone from the top of the room and
-- speak in short lines, one at a time, so that a single subtitle line
-- stands at the bottom and the tower in its shaft stays in sight.
lib.oncePerVisit("opening", function()
    lib.planWait(30)
    lib.planTalk(lib.model("small"), "small_hat")
    lib.planWait(25)
    lib.planTalk(lib.model("big"), "big_hold")
    lib.planWait(25)
    lib.planTalk(lib.model("big"), "big_far")
end)
