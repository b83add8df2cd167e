-- The amphora must leave the wreck, pushed by the small fish down three
-- decks; the well beside it would keep it for ever, so the big fish drops
-- its steel in there before it swims away.
-- room style: wreck
file_include("script/level_lib.lua")

lib.createRoom{
    picture = "images/rooms/amphora/bg.png",
    map = [[
#######....#############
#######....#############
#...A.HBBBB............#
#sssA.HBBBB............#
#####.##########.##...##
#####.##########.##...##
################.##...##
#.....................##
#.....................##
#...#.##################
#...#.##################
#.......................
#.......................
########################
########################
########################
########################
########################
]],
    legend = {
        ["#"] = {kind = "item_fixed", name = "walls", picture = "images/rooms/amphora/walls.png"},
        A = {kind = "item_light", name = "amphora", goal = "goal_out", picture = "images/items/light/amphora.png"},
        H = {kind = "item_heavy", name = "steel", picture = "images/items/heavy/steel_tall.png"},
        B = {kind = "fish_big", name = "big"},
        s = {kind = "fish_small", name = "small"},
    },
}

lib.addSounds()
sound_playMusic("music/level_wreck.ogg")

lib.addFonts()
lib.addDialogs{
    {name = "small_amphora", font = "small",
     en = "An old amphora. It wants out of the wreck, just like us.",
     cs = "Stará amfora. Chce z vraku ven, stejně jako my.",
     de = "Eine alte Amphore. Sie will aus dem Wrack, genau wie wir.",
     sound = {en = "sound/speech/amphora/small_amphora__en.ogg", cs = "sound/speech/amphora/small_amphora__cs.ogg"}},
    {name = "big_well", font = "big",
     en = "Mind the well next to it. Whatever falls in there stays there.",
     cs = "Pozor na studnu vedle ní. Co tam spadne, tam zůstane.",
     de = "Pass auf den Brunnen daneben auf. Was da hineinfällt, bleibt da.",
     sound = {en = "sound/speech/amphora/big_well__en.ogg", cs = "sound/speech/amphora/big_well__cs.ogg"}},
    {name = "small_way", font = "small",
     en = "And you are in my way anyway.",
     cs = "A stejně mi stojíš v cestě.",
     de = "Und du stehst mir sowieso im Weg.",
     sound = {en = "sound/speech/amphora/small_way__en.ogg", cs = "sound/speech/amphora/small_way__cs.ogg"}},
    {name = "big_present", font = "big",
     en = "Then I will leave you a present on my way out.",
     cs = "Tak ti tu na odchodu nechám dárek.",
     de = "Dann lasse ich dir beim Gehen ein Geschenk da.",
     sound = {en = "sound/speech/amphora/big_present__en.ogg", cs = "sound/speech/amphora/big_present__cs.ogg"}},
}

-- The fish answer the first push of steel, a fall, a death and leaving.
lib.react()

-- The fish talk when the player enters the level, not after undo, load or restart.
lib.oncePerVisit("opening", function()
    lib.planDialog{
        {lib.model("small"), "small_amphora"},
        {lib.model("big"), "big_well"},
        {lib.model("small"), "small_way"},
        {lib.model("big"), "big_present"},
    }
end)
