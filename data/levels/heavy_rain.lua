-- Steel on a ledge: pushed the right way it lands on rock, pushed the wrong way it seals the shaft.
-- room style: cave
file_include("script/level_lib.lua")

lib.createRoom{
    picture = "images/rooms/heavy_rain/bg.png",
    map = [[
####################
####################
####################
####################
#.....BBBB..........
#...H.BBBB.H........
###.#########.######
###.################
...............sss#
####################
####################
####################
####################
####################
####################
]],
    legend = {
        ["#"] = {kind = "item_fixed", name = "walls", picture = "images/rooms/heavy_rain/walls.png"},
        s = {kind = "fish_small", name = "small"},
        B = {kind = "fish_big", name = "big"},
        H = {kind = "item_heavy", name = "steel", picture = "images/items/heavy/steel.png", each = true},
    },
}

lib.addSounds()
sound_playMusic("music/level_fall.ogg")

lib.addFonts()
lib.addDialogs{
    {name = "big_steel", font = "big",
     en = "Two pieces of steel, and a hole on either side.",
     cs = "Dva kusy oceli a po každé straně díra.",
     de = "Zwei Stücke Stahl, und auf jeder Seite ein Loch.",
     sound = {en = "sound/speech/heavy_rain/big_steel__en.ogg", cs = "sound/speech/heavy_rain/big_steel__cs.ogg"}},
    {name = "small_below", font = "small",
     en = "I swim right under the left hole. Please do not drop anything on my way.",
     cs = "Plavu přímo pod tou levou dírou. Nic mi prosím neshazuj do cesty.",
     de = "Ich schwimme direkt unter dem linken Loch. Bitte wirf mir nichts in den Weg.",
     sound = {en = "sound/speech/heavy_rain/small_below__en.ogg", cs = "sound/speech/heavy_rain/small_below__cs.ogg"}},
    {name = "big_right", font = "big",
     en = "Then each piece needs a safe place.",
     cs = "Tak každý kus potřebuje bezpečné místo.",
     de = "Dann braucht jedes Stück einen sicheren Platz.",
     sound = {en = "sound/speech/heavy_rain/big_right__en.ogg", cs = "sound/speech/heavy_rain/big_right__cs.ogg"}},
    {name = "small_left", font = "small",
     en = "Careful where that one lands!",
     cs = "Opatrně, kam dopadne!",
     de = "Vorsicht, wo das landet!",
     sound = {en = "sound/speech/heavy_rain/small_left__en.ogg", cs = "sound/speech/heavy_rain/small_left__cs.ogg"}},
}

-- The fish answer the first push of steel with lines of this room; a death
-- and the rest get the shared answers.
lib.react{
    steel = {"small", "small_left"},
}

-- The fish talk when the player enters the level, not after undo, load or restart.
lib.oncePerVisit("opening", function()
    lib.planDialog{
        {lib.model("big"), "big_steel"},
        {lib.model("small"), "small_below"},
        {lib.model("big"), "big_right"},
    }
end)
