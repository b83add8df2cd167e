-- The big fish carries a tower of steel; once it swims away, the tower falls,
-- and in the small fish's way out of its pit it closes that way for good.
-- room style: wreck
file_include("script/level_lib.lua")

lib.createRoom{
    picture = "images/rooms/wobbly_tower/bg.png",
    map = [[
################
#########.######
#########.######
.........a.....#
.........b.....#
#........BBBB###
#........BBBB###
#########...####
#########...sss#
################
################
################
]],
    legend = {
        ["#"] = {kind = "item_fixed", picture = "images/rooms/wobbly_tower/walls.png"},
        a = {kind = "item_light", name = "starfish", picture = "images/items/light/starfish.png"},
        b = {kind = "item_heavy", name = "steel", picture = "images/items/heavy/steel.png"},
        s = {kind = "fish_small", name = "small"},
        B = {kind = "fish_big", name = "big"},
    },
}

lib.addSounds()
sound_playMusic("music/level_fall.ogg")

lib.addFonts()
lib.addDialogs{
    {name = "big_back", font = "big",
     en = "Hey, it wobbles!",
     cs = "Hej, kývá se to!",
     de = "He, das wackelt!",
     sound = {en = "sound/speech/wobbly_tower/big_back__en.ogg", cs = "sound/speech/wobbly_tower/big_back__cs.ogg"}},
    {name = "small_tower", font = "small",
     en = "Mind my hole!",
     cs = "Pozor na díru!",
     de = "Vorsicht, Loch!",
     sound = {en = "sound/speech/wobbly_tower/small_tower__en.ogg", cs = "sound/speech/wobbly_tower/small_tower__cs.ogg"}},
    {name = "small_fall", font = "small",
     en = "Something fell! Is my way still free?",
     cs = "Něco spadlo! Je moje cesta ještě volná?",
     de = "Da ist etwas gefallen! Ist mein Weg noch frei?",
     sound = {en = "sound/speech/wobbly_tower/small_fall__en.ogg", cs = "sound/speech/wobbly_tower/small_fall__cs.ogg"}},
    {name = "big_last", font = "big",
     en = "Goodbye, wobbly tower.",
     cs = "Sbohem, vratká věži.",
     de = "Leb wohl, wackliger Turm.",
     sound = {en = "sound/speech/wobbly_tower/big_last__en.ogg", cs = "sound/speech/wobbly_tower/big_last__cs.ogg"}},
}

-- The fish answer the first fall and the last fish leaving with lines of this
-- room; a death and the rest get the shared answers.
lib.react{
    fall = {"small", "small_fall"},
    last = {"big", "big_last"},
}

-- The fish talk when the player enters the level, not after undo, load or restart.
-- They wait until the level's name has gone from the top of the room and
-- speak in short lines, one at a time, so that a single subtitle line
-- stands at the bottom and the small fish and its hole stays in sight.
lib.oncePerVisit("opening", function()
    lib.planWait(30)
    lib.planTalk(lib.model("big"), "big_back")
    lib.planWait(25)
    lib.planTalk(lib.model("small"), "small_tower")
end)
