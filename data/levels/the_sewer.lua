-- Down the old sewers to the outlet: it swallows the two fish and nothing else may go in before them.
-- room style: wreck
file_include("script/level_lib.lua")

lib.createRoom{
    picture = "images/rooms/the_sewer/bg.png",
    map = [[
################################
#..............................#
#.............BBBB.............#
#.............BBBB......H......#
#########################....###
#########################....###
#########################....###
#..............................#
#........a.....................#
#....###.#######################
#....###########################
#....###########################
#..............................#
#...................b..........#
#####################.###....###
#########################....###
#########################....###
.O.............................#
.O.................PPPP........#
########....########...#########
####################sss#########
################################
################################
################################
]],
    legend = {
        ["#"] = {kind = "item_fixed", name = "walls", picture = "images/rooms/the_sewer/walls.png"},
        s = {kind = "fish_small", name = "small"},
        B = {kind = "fish_big", name = "big"},
        O = {kind = "output_left", name = "outlet", picture = "images/items/fixed/outlet_left.png"},
        H = {kind = "item_heavy", name = "steel", picture = "images/items/heavy/steel.png"},
        P = {kind = "item_heavy", name = "pipe", picture = "images/items/heavy/pipe_4.png"},
        a = {kind = "item_light", name = "crate", picture = "images/items/light/crate.png"},
        b = {kind = "item_heavy", name = "steel_b", picture = "images/items/heavy/steel.png"},
    },
}

lib.addSounds()
sound_playMusic("music/level_pipes.ogg")

lib.addFonts()
lib.addDialogs{
    {name = "big_sewers", font = "big",
     en = "Old sewers, one below the other. The outlet is at the very bottom.",
     cs = "Staré stoky, jedna pod druhou. Odtok je úplně dole.",
     de = "Alte Kanäle, einer unter dem anderen. Der Abfluss ist ganz unten.",
     sound = {en = "sound/speech/the_sewer/big_sewers__en.ogg", cs = "sound/speech/the_sewer/big_sewers__cs.ogg"}},
    {name = "small_pipe", font = "small",
     en = "I am under a pipe down there. Push it away, but not into the outlet.",
     cs = "Jsem tam dole pod trubkou. Odstrč ji, ale ne do odtoku.",
     de = "Ich bin da unten unter einem Rohr. Schieb es weg, aber nicht in den Abfluss.",
     sound = {en = "sound/speech/the_sewer/small_pipe__en.ogg", cs = "sound/speech/the_sewer/small_pipe__cs.ogg"}},
    {name = "big_two", font = "big",
     en = "Right, it takes only two, and we are two.",
     cs = "Jasně, spolkne jen dva a my jsme dva.",
     de = "Stimmt, er schluckt nur zwei, und wir sind zwei.",
     sound = {en = "sound/speech/the_sewer/big_two__en.ogg", cs = "sound/speech/the_sewer/big_two__cs.ogg"}},
    {name = "small_pocket", font = "small",
     en = "That weighs a ton. Where will you put it?",
     cs = "To váží tunu. Kam to dáš?",
     de = "Das wiegt eine Tonne. Wohin damit?",
     sound = {en = "sound/speech/the_sewer/small_pocket__en.ogg", cs = "sound/speech/the_sewer/small_pocket__cs.ogg"}},
}

-- The fish answer the first push of steel with lines of this room; a death
-- and the rest get the shared answers.
lib.react{
    steel = {"small", "small_pocket"},
}

-- The fish talk when the player enters the level, not after undo, load or restart.
lib.oncePerVisit("opening", function()
    lib.planDialog{
        {lib.model("big"), "big_sewers"},
        {lib.model("small"), "small_pipe"},
        {lib.model("big"), "big_two"},
    }
end)
