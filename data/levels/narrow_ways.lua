-- The small fish alone in narrow ways: up the middle shaft to the way out, past a dead end.
-- room style: cave
file_include("script/level_lib.lua")

lib.createRoom{
    picture = "images/rooms/narrow_ways/bg.png",
    map = [[
################
#####...........
#####.a.#...#..#
#########...####
#####sss#...#..#
#####...#...#..#
#####..........#
#####.a.#####.a#
################
################
################
################
]],
    legend = {
        ["#"] = {kind = "item_fixed", name = "walls", picture = "images/rooms/narrow_ways/walls.png"},
        s = {kind = "fish_small", name = "small"},
        a = {kind = "item_light", name = "shell", picture = "images/items/light/shell.png", each = true},
    },
}

lib.addSounds()
sound_playMusic("music/level_calm.ogg")

lib.addFonts()
lib.addDialogs{
    {name = "small_dark", font = "small",
     en = "Dark and narrow.",
     cs = "Tma a těsno.",
     de = "Dunkel und eng.",
     sound = {en = "sound/speech/narrow_ways/small_dark__en.ogg", cs = "sound/speech/narrow_ways/small_dark__cs.ogg"}},
    {name = "small_shell", font = "small",
     en = "Oops. That shell was no trouble where it lay.",
     cs = "Jejda. Ta mušle tam nikomu nevadila.",
     de = "Hoppla. Die Muschel hat dort niemanden gestört.",
     sound = {en = "sound/speech/narrow_ways/small_shell__en.ogg", cs = "sound/speech/narrow_ways/small_shell__cs.ogg"}},
    {name = "small_down", font = "small",
     en = "I must go up.",
     cs = "Musím nahoru.",
     de = "Ich muss hoch.",
     sound = {en = "sound/speech/narrow_ways/small_down__en.ogg", cs = "sound/speech/narrow_ways/small_down__cs.ogg"}},
    {name = "small_alone", font = "small",
     en = "Small, but I fit everywhere!",
     cs = "Malá, ale vejdu se všude!",
     de = "Klein, aber ich passe überall durch!",
     sound = {en = "sound/speech/narrow_ways/small_alone__en.ogg", cs = "sound/speech/narrow_ways/small_alone__cs.ogg"}},
}

-- The fish answer the first fall and the last fish leaving with lines of this
-- room; a death and the rest get the shared answers.
lib.react{
    fall = {"small", "small_shell"},
    last = {"small", "small_alone"},
}

-- The fish talk when the player enters the level, not after undo, load or restart.
-- They wait until the level's name has gone from the top of the room and
-- say two short lines, one at a time, so that a single subtitle line
-- stands on the rock below the water.
lib.oncePerVisit("opening", function()
    lib.planWait(30)
    lib.planTalk(lib.model("small"), "small_dark")
    lib.planWait(25)
    lib.planTalk(lib.model("small"), "small_down")
end)
