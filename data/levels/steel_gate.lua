-- The big fish joins: only it can move steel.
file_include("script/level_lib.lua")

lib.createRoom{
    picture = "images/rooms/steel_gate/bg.png",
    map = [[
################
#.....##########
#.....##########
#BBBB.....H.....
#BBBB.....H.....
#sss..######.###
############.###
################
################
################
################
################
]],
    legend = {
        ["#"] = {kind = "item_fixed", picture = "images/rooms/steel_gate/walls.png"},
        s = {kind = "fish_small", name = "small"},
        B = {kind = "fish_big", name = "big"},
        H = {kind = "item_heavy", name = "steel", picture = "images/items/heavy/steel_tall.png"},
    },
}

lib.addSounds()
sound_playMusic("music/level_calm.ogg")

lib.addFonts()
lib.addDialogs{
    {name = "big_steel", font = "big",
     en = "Steel. Only I can move that.",
     cs = "Ocel. Tou pohnu jen já.",
     de = "Stahl. Den bewege nur ich.",
     sound = {en = "sound/speech/steel_gate/big_steel__en.ogg", cs = "sound/speech/steel_gate/big_steel__cs.ogg"}},
    {name = "small_behind", font = "small",
     en = "Then the way is yours to open.",
     cs = "Tak cestu otevřeš ty.",
     de = "Dann machst du den Weg frei.",
     sound = {en = "sound/speech/steel_gate/small_behind__en.ogg", cs = "sound/speech/steel_gate/small_behind__cs.ogg"}},
    {name = "big_heavy", font = "big",
     en = "Heavy, but it moves.",
     cs = "Těžká, ale hýbe se.",
     de = "Schwer, aber er bewegt sich.",
     sound = {en = "sound/speech/steel_gate/big_heavy__en.ogg", cs = "sound/speech/steel_gate/big_heavy__cs.ogg"}},
    {name = "small_gone", font = "small",
     en = "Down it went. Good riddance.",
     cs = "A je dole. Sbohem.",
     de = "Unten ist er. Weg damit.",
     sound = {en = "sound/speech/steel_gate/small_gone__en.ogg", cs = "sound/speech/steel_gate/small_gone__cs.ogg"}},
}

-- The fish answer the first push of steel and the first fall with lines of
-- this room; a death and the rest get the shared answers.
lib.react{
    steel = {"big", "big_heavy"},
    fall = {"small", "small_gone"},
}

-- The fish talk when the player enters the level, not after undo, load or restart.
-- They wait until the level's name has gone from the top of the room,
-- so that the room is seen whole for a while.
lib.oncePerVisit("opening", function()
    lib.planWait(30)
    lib.planDialog{
        {lib.model("big"), "big_steel"},
        {lib.model("small"), "small_behind"},
    }
end)
