-- The big fish down three floors of steel; the small fish waits in a crack by the way out.
-- room style: cave
file_include("script/level_lib.lua")

lib.createRoom{
    picture = "images/rooms/steel_floors/bg.png",
    map = [[
########################
#.......BBBB...........#
#.......BBBB...........#
#...............H......#
#################....###
#################....###
#......................#
#.........a............#
#....####.##############
#....###################
#......................#
#..........b...........#
############.####....###
#################....###
#.......................
#.......................
########################
##sss###################
]],
    legend = {
        ["#"] = {kind = "item_fixed", name = "walls", picture = "images/rooms/steel_floors/walls.png"},
        s = {kind = "fish_small", name = "small", goal = "goal_alive"},
        B = {kind = "fish_big", name = "big"},
        H = {kind = "item_heavy", name = "steel_first", picture = "images/items/heavy/steel.png"},
        a = {kind = "item_heavy", name = "steel_a", picture = "images/items/heavy/steel.png"},
        b = {kind = "item_heavy", name = "steel_b", picture = "images/items/heavy/steel.png"},
        c = {kind = "item_heavy", name = "steel_c", picture = "images/items/heavy/steel.png"},
    },
}

lib.addSounds()
sound_playMusic("music/level_fall.ogg")

lib.addFonts()
lib.addDialogs{
    {name = "small_crack", font = "small",
     en = "I am wedged in a crack down by the way out. Come and get me!",
     cs = "Zaklínila jsem se ve škvíře dole u východu. Přijď pro mě!",
     de = "Ich klemme unten am Ausgang in einem Spalt. Hol mich!",
     sound = {en = "sound/speech/steel_floors/small_crack__en.ogg", cs = "sound/speech/steel_floors/small_crack__cs.ogg"}},
    {name = "big_floors", font = "big",
     en = "Three floors of steel between us. One piece at a time.",
     cs = "Mezi námi jsou tři patra oceli. Pěkně kus po kusu.",
     de = "Drei Stockwerke Stahl zwischen uns. Ein Stück nach dem anderen.",
     sound = {en = "sound/speech/steel_floors/big_floors__en.ogg", cs = "sound/speech/steel_floors/big_floors__cs.ogg"}},
    {name = "small_first", font = "small",
     en = "Mind the piece by the first shaft. It would close the way down.",
     cs = "Pozor na ten kus u první šachty. Zavřel by cestu dolů.",
     de = "Pass auf das Stück am ersten Schacht auf. Es würde den Weg nach unten versperren.",
     sound = {en = "sound/speech/steel_floors/small_first__en.ogg", cs = "sound/speech/steel_floors/small_first__cs.ogg"}},
    {name = "big_over", font = "big",
     en = "Heavy! Where does this one go?",
     cs = "Těžký! Kam s ním?",
     de = "Schwer! Wohin damit?",
     sound = {en = "sound/speech/steel_floors/big_over__en.ogg", cs = "sound/speech/steel_floors/big_over__cs.ogg"}},
}

-- The fish answer the first push of steel with lines of this room; a death
-- and the rest get the shared answers.
lib.react{
    steel = {"big", "big_over"},
}

-- The fish talk when the player enters the level, not after undo, load or restart.
lib.oncePerVisit("opening", function()
    lib.planDialog{
        {lib.model("small"), "small_crack"},
        {lib.model("big"), "big_floors"},
        {lib.model("small"), "small_first"},
    }
end)
