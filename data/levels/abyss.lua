-- The small fish alone, all the way down: every crate into its pocket, and the old jar left where it stands.
-- room style: reef
file_include("script/level_lib.lua")

lib.createRoom{
    picture = "images/rooms/abyss/bg.png",
    map = [[
################################
#..............................#
#................sss....A......#
#.............a.........A......#
#############.############...###
##########################...###
#........b.....................#
#...####.#######################
#...############################
#....................c.........#
######################.###...###
##########################...###
#........d.....................#
#...####.#######################
#...############################
#....................e.........#
######################.###...###
##########################...###
#........f.....................#
#...####.#######################
#...############################
...............................#
################################
################################
]],
    legend = {
        ["#"] = {kind = "item_fixed", name = "walls", picture = "images/rooms/abyss/walls.png"},
        s = {kind = "fish_small", name = "small"},
        A = {kind = "item_light", name = "amphora", picture = "images/items/light/amphora.png"},
        a = {kind = "item_light", name = "thing_a", picture = "images/items/light/crate.png"},
        b = {kind = "item_light", name = "thing_b", picture = "images/items/light/shell.png"},
        c = {kind = "item_light", name = "thing_c", picture = "images/items/light/crate.png"},
        d = {kind = "item_light", name = "thing_d", picture = "images/items/light/shell.png"},
        e = {kind = "item_light", name = "thing_e", picture = "images/items/light/crate.png"},
        f = {kind = "item_light", name = "thing_f", picture = "images/items/light/shell.png"},
        g = {kind = "item_light", name = "thing_g", picture = "images/items/light/crate.png"},
    },
}

lib.addSounds()
sound_playMusic("music/level_deep.ogg")

lib.addFonts()
lib.addDialogs{
    {name = "small_deep", font = "small",
     en = "This cave goes down and down. I cannot even see the bottom.",
     cs = "Tahle jeskyně vede pořád dolů. Ani nevidím dno.",
     de = "Diese Höhle geht immer weiter hinab. Ich sehe nicht einmal den Grund.",
     sound = {en = "sound/speech/abyss/small_deep__en.ogg", cs = "sound/speech/abyss/small_deep__cs.ogg"}},
    {name = "small_jar", font = "small",
     en = "The jar by the shaft stays where it is. I have learnt that much.",
     cs = "Ten džbán u šachty zůstane, kde je. Tolik už vím.",
     de = "Der Krug am Schacht bleibt, wo er ist. So viel habe ich gelernt.",
     sound = {en = "sound/speech/abyss/small_jar__en.ogg", cs = "sound/speech/abyss/small_jar__cs.ogg"}},
    {name = "small_pockets", font = "small",
     en = "A crate on every floor, and every crate wants to fall.",
     cs = "Na každém patře bedna a každá chce spadnout.",
     de = "Auf jedem Stockwerk eine Kiste, und jede will fallen.",
     sound = {en = "sound/speech/abyss/small_pockets__en.ogg", cs = "sound/speech/abyss/small_pockets__cs.ogg"}},
    {name = "small_long", font = "small",
     en = "It is a long swim. I will count the floors to keep awake.",
     cs = "Je to dlouhá cesta. Budu počítat patra, abych neusnula.",
     de = "Das ist ein langer Weg. Ich zähle die Stockwerke, damit ich wach bleibe.",
     sound = {en = "sound/speech/abyss/small_long__en.ogg", cs = "sound/speech/abyss/small_long__cs.ogg"}},
}

-- The fish answer the first push of steel, a fall, a death and leaving.
lib.react()

-- The fish talk when the player enters the level, not after undo, load or restart.
lib.oncePerVisit("opening", function()
    lib.planDialog{
        {lib.model("small"), "small_deep"},
        {lib.model("small"), "small_jar"},
        {lib.model("small"), "small_pockets"},
        {lib.model("small"), "small_long"},
    }
end)
