-- A snail holds the crate up: it has to step aside before the crate drops.
-- room style: cave
file_include("script/level_lib.lua")

lib.createRoom{
    picture = "images/rooms/snail_friend/bg.png",
    map = [[
################
################
################
#...############
#sss....a.......
#...###.n#######
########.#######
########.#######
################
################
################
################
]],
    legend = {
        ["#"] = {kind = "item_fixed", picture = "images/rooms/snail_friend/walls.png"},
        s = {kind = "fish_small", name = "small"},
        a = {kind = "item_light", name = "crate", picture = "images/items/light/crate.png"},
        n = {kind = "fish_extra-nswe", name = "snail", goal = "goal_alive",
             picture = "images/items/light/snail.png"},
    },
}

lib.addSounds()
sound_playMusic("music/level_reef.ogg")

lib.addFonts()
lib.addDialogs{
    {name = "small_hello", font = "small",
     en = "Hello, snail! You are holding up that crate.",
     cs = "Ahoj, šneku! Ty držíš tu bednu.",
     de = "Hallo, Schnecke! Du hältst ja die Kiste.",
     sound = {en = "sound/speech/snail_friend/small_hello__en.ogg", cs = "sound/speech/snail_friend/small_hello__cs.ogg"}},
    {name = "small_aside", font = "small",
     en = "Please step aside, but not down, or it falls on you.",
     cs = "Uhni prosím stranou, ne dolů, jinak spadne na tebe.",
     de = "Geh bitte zur Seite, nicht nach unten, sonst fällt sie auf dich.",
     sound = {en = "sound/speech/snail_friend/small_aside__en.ogg", cs = "sound/speech/snail_friend/small_aside__cs.ogg"}},
    {name = "small_fall", font = "small",
     en = "Down it goes, out of my way.",
     cs = "A padá, pryč z cesty.",
     de = "Da fällt sie, aus dem Weg.",
     sound = {en = "sound/speech/snail_friend/small_fall__en.ogg", cs = "sound/speech/snail_friend/small_fall__cs.ogg"}},
    {name = "small_thanks", font = "small",
     en = "Thank you, snail! Take care.",
     cs = "Díky, šneku! Opatruj se.",
     de = "Danke, Schnecke! Pass auf dich auf.",
     sound = {en = "sound/speech/snail_friend/small_thanks__en.ogg", cs = "sound/speech/snail_friend/small_thanks__cs.ogg"}},
}

-- The fish answer the first fall and the last fish leaving with lines of this
-- room; a death and the rest get the shared answers.
lib.react{
    fall = {"small", "small_fall"},
    last = {"small", "small_thanks"},
}

-- The fish talk when the player enters the level, not after undo, load or restart.
lib.oncePerVisit("opening", function()
    lib.planDialog{
        {lib.model("small"), "small_hello"},
        {lib.model("small"), "small_aside"},
    }
end)
