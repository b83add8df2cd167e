-- The way out is the old outlet pipe; the small fish waits in the pit below.
-- room style: wreck
file_include("script/level_lib.lua")

lib.createRoom{
    picture = "images/rooms/outlet_pipe/bg.png",
    map = [[
################
################
################
##............##
##.......BBBB.##
.O.......BBBB.##
.O...PPP......##
##sss###########
################
################
################
################
]],
    legend = {
        ["#"] = {kind = "item_fixed", picture = "images/rooms/outlet_pipe/walls.png"},
        O = {kind = "output_left", name = "outlet", picture = "images/items/fixed/outlet_left.png"},
        s = {kind = "fish_small", name = "small"},
        B = {kind = "fish_big", name = "big"},
        P = {kind = "item_heavy", name = "pipe", picture = "images/items/heavy/pipe_3.png"},
    },
}

lib.addSounds()
sound_playMusic("music/level_pipes.ogg")

lib.addFonts()
lib.addDialogs{
    {name = "small_pipe", font = "small",
     en = "An old outlet pipe. It leads out to the open sea.",
     cs = "Stará odtoková trubka. Vede ven na otevřené moře.",
     de = "Ein altes Abflussrohr. Es führt hinaus ins offene Meer.",
     sound = {en = "sound/speech/outlet_pipe/small_pipe__en.ogg", cs = "sound/speech/outlet_pipe/small_pipe__cs.ogg"}},
    {name = "big_pit", font = "big",
     en = "Mind the pipe above your pit.",
     cs = "Pozor na trubku nad tvou jámou.",
     de = "Pass auf das Rohr über deiner Grube auf.",
     sound = {en = "sound/speech/outlet_pipe/big_pit__en.ogg", cs = "sound/speech/outlet_pipe/big_pit__cs.ogg"}},
    {name = "big_fall", font = "big",
     en = "The pipe came down. Are you clear?",
     cs = "Trubka spadla. Jsi z cesty?",
     de = "Das Rohr ist gefallen. Bist du aus dem Weg?",
     sound = {en = "sound/speech/outlet_pipe/big_fall__en.ogg", cs = "sound/speech/outlet_pipe/big_fall__cs.ogg"}},
    {name = "small_out", font = "small",
     en = "Through the outlet and away!",
     cs = "Výpustí ven a pryč!",
     de = "Durch den Abfluss und fort!",
     sound = {en = "sound/speech/outlet_pipe/small_out__en.ogg", cs = "sound/speech/outlet_pipe/small_out__cs.ogg"}},
}

-- The fish answer the first fall and the last fish leaving with lines of this
-- room; a death and the rest get the shared answers.
lib.react{
    fall = {"big", "big_fall"},
    last = {"small", "small_out"},
}

-- The fish talk when the player enters the level, not after undo, load or restart.
lib.oncePerVisit("opening", function()
    lib.planDialog{
        {lib.model("small"), "small_pipe"},
        {lib.model("big"), "big_pit"},
    }
end)
