-- The small fish alone, three floors down: on every floor a crate that must not fall down the next shaft.
-- room style: reef
file_include("script/level_lib.lua")

lib.createRoom{
    picture = "images/rooms/deep_descent/bg.png",
    map = [[
########################
#......................#
#...........sss..A.....#
#.........a......A.....#
#####.######.######...##
#####.######.######...##
###################...##
#..............b.......#
#...###.#####.###.######
#...###.#####.###.######
#...####################
#.........c............#
####.#######.#######...#
####.#######.#######...#
####################...#
#.......d..............#
#...##.#####.###.#######
.......e..........######
]],
    legend = {
        ["#"] = {kind = "item_fixed", name = "walls", picture = "images/rooms/deep_descent/walls.png"},
        s = {kind = "fish_small", name = "small"},
        a = {kind = "item_light", name = "crate_a", picture = "images/items/light/crate.png"},
        b = {kind = "item_light", name = "crate_b", picture = "images/items/light/crate.png"},
        c = {kind = "item_light", name = "shell_c", picture = "images/items/light/shell.png"},
        d = {kind = "item_light", name = "starfish_d", picture = "images/items/light/starfish.png"},
        e = {kind = "item_light", name = "shell_e", picture = "images/items/light/shell.png"},
        A = {kind = "item_light", name = "amphora", picture = "images/items/light/amphora.png"},
    },
}

lib.addSounds()
sound_playMusic("music/level_deep.ogg")

lib.addFonts()
lib.addDialogs{
    {name = "small_floors", font = "small",
     en = "Three floors down, and every floor has its own crate.",
     cs = "Tři patra dolů a každé patro má svou bednu.",
     de = "Drei Stockwerke hinunter, und jedes Stockwerk hat seine eigene Kiste.",
     sound = {en = "sound/speech/deep_descent/small_floors__en.ogg", cs = "sound/speech/deep_descent/small_floors__cs.ogg"}},
    {name = "small_jar", font = "small",
     en = "That old jar is as tall as the floor is high. Down the shaft, it would close it.",
     cs = "Ten starý džbán je vysoký jako celé patro. V šachtě by ji zavřel.",
     de = "Der alte Krug ist so hoch wie das ganze Stockwerk. Im Schacht würde er ihn verschließen.",
     sound = {en = "sound/speech/deep_descent/small_jar__en.ogg", cs = "sound/speech/deep_descent/small_jar__cs.ogg"}},
    {name = "small_over", font = "small",
     en = "Down there the floors are low. I cannot swim over anything.",
     cs = "Tam dole jsou patra nízká. Přes nic nepřeplavu.",
     de = "Da unten sind die Gänge niedrig. Drüberschwimmen geht nicht.",
     sound = {en = "sound/speech/deep_descent/small_over__en.ogg", cs = "sound/speech/deep_descent/small_over__cs.ogg"}},
    {name = "small_bottom", font = "small",
     en = "Plop. I hope that was not my way down.",
     cs = "Žbluňk. Snad to nebyla moje cesta dolů.",
     de = "Plopp. Hoffentlich war das nicht mein Weg nach unten.",
     sound = {en = "sound/speech/deep_descent/small_bottom__en.ogg", cs = "sound/speech/deep_descent/small_bottom__cs.ogg"}},
}

-- The fish answer the first fall with lines of this room; a death and the
-- rest get the shared answers.
lib.react{
    fall = {"small", "small_bottom"},
}

-- The fish talk when the player enters the level, not after undo, load or restart.
lib.oncePerVisit("opening", function()
    lib.planDialog{
        {lib.model("small"), "small_floors"},
        {lib.model("small"), "small_jar"},
        {lib.model("small"), "small_over"},
    }
end)
