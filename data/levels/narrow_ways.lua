-- The small fish alone: a shell must go into the right shaft.
-- room style: cave
file_include("script/level_lib.lua")

lib.createRoom{
    picture = "images/rooms/narrow_ways/bg.png",
    map = [[
############
#...........
#.a.#...#..#
#####...####
#sss#...#..#
#...#...#..#
#.a.......a#
#...#####..#
############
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
     en = "It is dark down here, and every way is narrow.",
     cs = "Je tu tma a všechny cesty jsou úzké.",
     de = "Hier unten ist es dunkel, und jeder Weg ist eng.",
     sound = {en = "sound/speech/narrow_ways/small_dark__en.ogg", cs = "sound/speech/narrow_ways/small_dark__cs.ogg"}},
    {name = "small_shell", font = "small",
     en = "That shell on the shelf is not in my way. Better leave it be.",
     cs = "Ta mušle na polici mi nepřekáží. Radši ji nechám být.",
     de = "Die Muschel auf dem Sims stört mich nicht. Ich lasse sie lieber liegen.",
     sound = {en = "sound/speech/narrow_ways/small_shell__en.ogg", cs = "sound/speech/narrow_ways/small_shell__cs.ogg"}},
    {name = "small_down", font = "small",
     en = "The way out is up there. But how do I get up?",
     cs = "Cesta ven je nahoře. Ale jak se tam dostanu?",
     de = "Der Ausgang ist da oben. Aber wie komme ich hinauf?",
     sound = {en = "sound/speech/narrow_ways/small_down__en.ogg", cs = "sound/speech/narrow_ways/small_down__cs.ogg"}},
    {name = "small_alone", font = "small",
     en = "Swimming alone is fine. I am small, but I fit everywhere.",
     cs = "Plavat sama je v pohodě. Jsem malá, ale vejdu se všude.",
     de = "Allein schwimmen geht schon. Ich bin klein, aber ich passe überall durch.",
     sound = {en = "sound/speech/narrow_ways/small_alone__en.ogg", cs = "sound/speech/narrow_ways/small_alone__cs.ogg"}},
}

-- The fish answer the first push of steel, a fall, a death and leaving.
lib.react()

-- The fish talk when the player enters the level, not after undo, load or restart.
lib.oncePerVisit("opening", function()
    lib.planDialog{
        {lib.model("small"), "small_dark"},
        {lib.model("small"), "small_shell"},
        {lib.model("small"), "small_down"},
        {lib.model("small"), "small_alone"},
    }
end)
