-- Three steel blocks between the small fish and the way out, each beside
-- its pocket; the crab reaches the side to push each from through its own
-- shaft of the tunnel above.
-- room style: cave
file_include("script/level_lib.lua")

lib.createRoom{
    picture = "images/rooms/crab_tunnels/bg.png",
    map = [[
########################
########################
########################
########################
#####..............#####
#####.#.######.###.#####
#####.#.######.###.#####
......Hc.....H...H..sss#
#######.##.#####.#######
########################
########################
###################BBBB.
###################BBBB.
########################
########################
]],
    legend = {
        ["#"] = {kind = "item_fixed", name = "walls", picture = "images/rooms/crab_tunnels/walls.png"},
        s = {kind = "fish_small", name = "small"},
        B = {kind = "fish_big", name = "big"},
        H = {kind = "item_heavy", each = true, picture = "images/items/heavy/steel.png"},
        c = {kind = "fish_EXTRA-NSWE", name = "crab", picture = "images/items/heavy/crab.png"},
    },
}

lib.addSounds()
sound_playMusic("music/level_crab.ogg")

lib.addFonts()
lib.addDialogs{
    {name = "small_three", font = "small",
     en = "Three blocks this time, and I am at the far end.",
     cs = "Tentokrát tři kusy, a já jsem až na konci.",
     de = "Diesmal drei Blöcke, und ich bin ganz am Ende.",
     sound = {en = "sound/speech/crab_tunnels/small_three__en.ogg", cs = "sound/speech/crab_tunnels/small_three__cs.ogg"}},
    {name = "big_pockets", font = "big",
     en = "Look at the pockets first. They tell you where each block goes.",
     cs = "Nejdřív se podívej na důlky. Řeknou ti, kam který kus patří.",
     de = "Sieh dir zuerst die Mulden an. Sie zeigen, wohin jeder Block gehört.",
     sound = {en = "sound/speech/crab_tunnels/big_pockets__en.ogg", cs = "sound/speech/crab_tunnels/big_pockets__cs.ogg"}},
    {name = "small_crab", font = "small",
     en = "And the crab has to reach each one from its other side.",
     cs = "A krab musí ke každému dojít z druhé strany.",
     de = "Und die Krabbe muss jeden von seiner anderen Seite erreichen.",
     sound = {en = "sound/speech/crab_tunnels/small_crab__en.ogg", cs = "sound/speech/crab_tunnels/small_crab__cs.ogg"}},
    {name = "big_patience", font = "big",
     en = "Then it will walk a long way. Crabs are patient.",
     cs = "Tak se pořádně nachodí. Krabi jsou trpěliví.",
     de = "Dann hat sie einen weiten Weg. Krabben sind geduldig.",
     sound = {en = "sound/speech/crab_tunnels/big_patience__en.ogg", cs = "sound/speech/crab_tunnels/big_patience__cs.ogg"}},
}

-- The fish answer the first push of steel, a fall, a death and leaving.
lib.react()

-- The fish talk when the player enters the level, not after undo, load or restart.
lib.oncePerVisit("opening", function()
    lib.planDialog{
        {lib.model("small"), "small_three"},
        {lib.model("big"), "big_pockets"},
        {lib.model("small"), "small_crab"},
        {lib.model("big"), "big_patience"},
    }
end)
