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
     en = "Something is balancing on my back.",
     cs = "Něco se mi houpe na zádech.",
     de = "Auf meinem Rücken schaukelt etwas.",
     sound = {en = "sound/speech/wobbly_tower/big_back__en.ogg", cs = "sound/speech/wobbly_tower/big_back__cs.ogg"}},
    {name = "small_tower", font = "small",
     en = "A tower! If you swim away, it falls right into my hole.",
     cs = "Věž! Když odplaveš, spadne přímo do mé díry.",
     de = "Ein Turm! Wenn du wegschwimmst, fällt er genau in mein Loch.",
     sound = {en = "sound/speech/wobbly_tower/small_tower__en.ogg", cs = "sound/speech/wobbly_tower/small_tower__cs.ogg"}},
}

-- The fish answer the first push of steel, a fall, a death and leaving.
lib.react()

-- The fish talk when the player enters the level, not after undo, load or restart.
lib.oncePerVisit("opening", function()
    lib.planDialog{
        {lib.model("big"), "big_back"},
        {lib.model("small"), "small_tower"},
    }
end)
