-- The small fish alone down a chute of narrow floors, a crate on each.
-- room style: reef
file_include("script/level_lib.lua")

lib.createRoom{
    picture = "images/rooms/crate_chute/bg.png",
    map = [[
########################
#......................#
#.......sss.....A......#
#...............A......#
##################...###
##################...###
#........a.............#
#...####.###############
#...####################
#...........b..........#
#############.####...###
##################...###
#........c.............#
#...####.###############
#...####################
.......................#
########################
########################
]],
    legend = {
        ["#"] = {kind = "item_fixed", name = "walls", picture = "images/rooms/crate_chute/walls.png"},
        s = {kind = "fish_small", name = "small"},
        A = {kind = "item_light", name = "amphora", picture = "images/items/light/amphora.png"},
        a = {kind = "item_light", name = "thing_a", picture = "images/items/light/crate.png"},
        b = {kind = "item_light", name = "thing_b", picture = "images/items/light/shell.png"},
        c = {kind = "item_light", name = "thing_c", picture = "images/items/light/crate.png"},
        d = {kind = "item_light", name = "thing_d", picture = "images/items/light/shell.png"},
        e = {kind = "item_light", name = "thing_e", picture = "images/items/light/crate.png"},
        f = {kind = "item_light", name = "thing_f", picture = "images/items/light/shell.png"},
    },
}

lib.addSounds()
sound_playMusic("music/level_deep.ogg")

lib.addFonts()
lib.addDialogs{
    {name = "small_chute", font = "small",
     en = "A chute of narrow floors. Every one has a crate or a shell on it.",
     cs = "Skluz z úzkých pater. Na každém leží bedna nebo mušle.",
     de = "Eine Rutsche aus engen Stockwerken. Auf jedem liegt eine Kiste oder eine Muschel.",
     sound = {en = "sound/speech/crate_chute/small_chute__en.ogg", cs = "sound/speech/crate_chute/small_chute__cs.ogg"}},
    {name = "small_jar", font = "small",
     en = "And that jar again, right by the first shaft.",
     cs = "A zase ten džbán, hned u první šachty.",
     de = "Und schon wieder der Krug, direkt am ersten Schacht.",
     sound = {en = "sound/speech/crate_chute/small_jar__en.ogg", cs = "sound/speech/crate_chute/small_jar__cs.ogg"}},
    {name = "small_pocket", font = "small",
     en = "A crate down a shaft, and the shaft is gone.",
     cs = "Bedna v šachtě a šachta je pryč.",
     de = "Eine Kiste im Schacht, und der Schacht ist zu.",
     sound = {en = "sound/speech/crate_chute/small_pocket__en.ogg", cs = "sound/speech/crate_chute/small_pocket__cs.ogg"}},
    {name = "small_out", font = "small",
     en = "There it goes. I hope that was the right hole.",
     cs = "A padá. Snad to byla správná díra.",
     de = "Da fällt sie. Hoffentlich war das das richtige Loch.",
     sound = {en = "sound/speech/crate_chute/small_out__en.ogg", cs = "sound/speech/crate_chute/small_out__cs.ogg"}},
}

-- The fish answer the first fall with lines of this room; a death and the
-- rest get the shared answers.
lib.react{
    fall = {"small", "small_out"},
}

-- The fish talk when the player enters the level, not after undo, load or restart.
lib.oncePerVisit("opening", function()
    lib.planDialog{
        {lib.model("small"), "small_chute"},
        {lib.model("small"), "small_jar"},
        {lib.model("small"), "small_pocket"},
    }
end)
