-- The anchor must leave the room; the pit on its way has to be filled first.
-- room style: wreck
file_include("script/level_lib.lua")

lib.createRoom{
    picture = "images/rooms/anchor_chain/bg.png",
    map = [[
################
################
#..............#
#sss....HH.....#
#.......##.....#
#BBBB.AA........
#BBBB.AA........
##########..####
################
################
################
################
]],
    legend = {
        ["#"] = {kind = "item_fixed", name = "walls", picture = "images/rooms/anchor_chain/walls.png"},
        s = {kind = "fish_small", name = "small"},
        B = {kind = "fish_big", name = "big"},
        H = {kind = "item_heavy", name = "steel", picture = "images/items/heavy/steel_wide.png"},
        A = {kind = "item_heavy", name = "anchor", picture = "images/items/heavy/anchor.png", goal = "goal_out"},
    },
}
-- the chain hangs from the ceiling down to the ring of the anchor and goes
-- with it when it is dragged out (the walls start at cell 0, 0)
game_addDecor("rope", lib.model("walls").index, lib.model("anchor").index, 97, 30, 15, 3)

lib.addSounds()
sound_playMusic("music/level_wreck.ogg")

lib.addFonts()
lib.addDialogs{
    {name = "big_anchor", font = "big",
     en = "The anchor of our old ship. It has to come with us.",
     cs = "Kotva naší staré lodi. Musí jít s námi.",
     de = "Der Anker unseres alten Schiffes. Er muss mit uns kommen.",
     sound = {en = "sound/speech/anchor_chain/big_anchor__en.ogg", cs = "sound/speech/anchor_chain/big_anchor__cs.ogg"}},
    {name = "small_pit", font = "small",
     en = "There is a pit on the way. An anchor that falls in stays there.",
     cs = "Cestou je jáma. Kotva, která do ní spadne, tam zůstane.",
     de = "Auf dem Weg ist eine Grube. Ein Anker, der hineinfällt, bleibt dort.",
     sound = {en = "sound/speech/anchor_chain/small_pit__en.ogg", cs = "sound/speech/anchor_chain/small_pit__cs.ogg"}},
    {name = "big_steel", font = "big",
     en = "Then something else has to go in first.",
     cs = "Tak tam nejdřív musí spadnout něco jiného.",
     de = "Dann muss zuerst etwas anderes hinein.",
     sound = {en = "sound/speech/anchor_chain/big_steel__en.ogg", cs = "sound/speech/anchor_chain/big_steel__cs.ogg"}},
    {name = "small_chain", font = "small",
     en = "Slowly! Mind where the anchor goes.",
     cs = "Pomalu! Hlídej, kam jde kotva.",
     de = "Langsam! Pass auf, wohin der Anker geht.",
     sound = {en = "sound/speech/anchor_chain/small_chain__en.ogg", cs = "sound/speech/anchor_chain/small_chain__cs.ogg"}},
}

-- The fish answer the first push of steel with lines of this room; a death
-- and the rest get the shared answers.
lib.react{
    steel = {"small", "small_chain"},
}

-- The fish talk when the player enters the level, not after undo, load or restart.
lib.oncePerVisit("opening", function()
    lib.planDialog{
        {lib.model("big"), "big_anchor"},
        {lib.model("small"), "small_pit"},
        {lib.model("big"), "big_steel"},
    }
end)
