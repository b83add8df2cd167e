-- Two pearls, two shafts to the surface: the small fish carries them up one at a time.
-- room style: reef
file_include("script/level_lib.lua")

lib.createRoom{
    picture = "images/rooms/pearl_shafts/bg.png",
    map = [[
#####.########...#....##
#####...######...#....##
#####...######....BBBB##
#####...######....BBBB##
#####...######...#######
#####...######...#######
#####...######...#######
#####...######...#######
#####...######...#######
#####X..######...#######
##...S...........#######
##############...#######
##############...#######
##############...#######
##############..X#######
#########sss....S......#
###################.####
########################
]],
    legend = {
        ["#"] = {kind = "item_fixed", name = "walls", picture = "images/rooms/pearl_shafts/walls.png"},
        s = {kind = "fish_small", name = "small"},
        B = {kind = "fish_big", name = "big"},
        X = {kind = "item_light", goal = "goal_out", each = true, picture = "images/items/light/pearl.png"},
        S = {kind = "item_light", each = true, picture = "images/items/light/crate.png"},
    },
}

lib.addSounds()
sound_playMusic("music/level_pearl.ogg")

lib.addFonts()
lib.addDialogs{
    {name = "small_two", font = "small",
     en = "Two pearls, two shafts, and only one back.",
     cs = "Dvě perly, dvě šachty a jen jedny záda.",
     de = "Zwei Perlen, zwei Schächte und nur ein Rücken.",
     sound = {en = "sound/speech/pearl_shafts/small_two__en.ogg", cs = "sound/speech/pearl_shafts/small_two__cs.ogg"}},
    {name = "big_one", font = "big",
     en = "Then one at a time.",
     cs = "Tak jednu po druhé.",
     de = "Dann eine nach der anderen.",
     sound = {en = "sound/speech/pearl_shafts/big_one__en.ogg", cs = "sound/speech/pearl_shafts/big_one__cs.ogg"}},
    {name = "small_you", font = "small",
     en = "And what do you do?",
     cs = "A co budeš dělat ty?",
     de = "Und was machst du?",
     sound = {en = "sound/speech/pearl_shafts/small_you__en.ogg", cs = "sound/speech/pearl_shafts/small_you__cs.ogg"}},
    {name = "big_count", font = "big",
     en = "I am too big for those shafts. I wait up top and count them as they come.",
     cs = "Na ty šachty jsem moc velký. Počkám nahoře a budu je počítat.",
     de = "Für diese Schächte bin ich zu groß. Ich warte oben und zähle sie.",
     sound = {en = "sound/speech/pearl_shafts/big_count__en.ogg", cs = "sound/speech/pearl_shafts/big_count__cs.ogg"}},
}

-- The fish answer the first push of steel, a fall, a death and leaving.
lib.react()

-- The fish talk when the player enters the level, not after undo, load or restart.
lib.oncePerVisit("opening", function()
    lib.planDialog{
        {lib.model("small"), "small_two"},
        {lib.model("big"), "big_one"},
        {lib.model("small"), "small_you"},
        {lib.model("big"), "big_count"},
    }
end)
