-- An outlet swallows only two: the fish, not the crate.
-- room style: wreck
file_include("script/level_lib.lua")

lib.createRoom{
    picture = "images/rooms/full_drain/bg.png",
    map = [[
################
################
################
##sss.....BBBB.#
##........BBBB.#
.O.............#
.O...a.........#
#########.######
################
################
################
################
]],
    legend = {
        ["#"] = {kind = "item_fixed", name = "walls", picture = "images/rooms/full_drain/walls.png"},
        s = {kind = "fish_small", name = "small"},
        B = {kind = "fish_big", name = "big"},
        O = {kind = "output_left", name = "outlet", picture = "images/items/fixed/outlet_left.png"},
        a = {kind = "item_light", name = "crate", picture = "images/items/light/crate.png"},
    },
}

lib.addSounds()
sound_playMusic("music/level_pipes.ogg")

lib.addFonts()
lib.addDialogs{
    {name = "small_outlet", font = "small",
     en = "The outlet again. It still takes only two.",
     cs = "Zase odtok. Pořád spolkne jen dva.",
     de = "Wieder der Abfluss. Er schluckt immer noch nur zwei.",
     sound = {en = "sound/speech/full_drain/small_outlet__en.ogg", cs = "sound/speech/full_drain/small_outlet__cs.ogg"}},
    {name = "big_crate", font = "big",
     en = "And a crate is lying right in front of it.",
     cs = "A přímo před ním leží bedna.",
     de = "Und direkt davor liegt eine Kiste.",
     sound = {en = "sound/speech/full_drain/big_crate__en.ogg", cs = "sound/speech/full_drain/big_crate__cs.ogg"}},
    {name = "small_push", font = "small",
     en = "If it goes into the outlet, one of us stays here for ever.",
     cs = "Když spadne do odtoku, jeden z nás tu zůstane navždy.",
     de = "Wenn sie in den Abfluss rutscht, bleibt einer von uns für immer hier.",
     sound = {en = "sound/speech/full_drain/small_push__en.ogg", cs = "sound/speech/full_drain/small_push__cs.ogg"}},
    {name = "big_pit", font = "big",
     en = "Then it needs somewhere else to go.",
     cs = "Tak musí jít jinam.",
     de = "Dann muss sie woanders hin.",
     sound = {en = "sound/speech/full_drain/big_pit__en.ogg", cs = "sound/speech/full_drain/big_pit__cs.ogg"}},
}

-- The fish answer the first push of steel, a fall, a death and leaving.
lib.react()

-- The fish talk when the player enters the level, not after undo, load or restart.
lib.oncePerVisit("opening", function()
    lib.planDialog{
        {lib.model("small"), "small_outlet"},
        {lib.model("big"), "big_crate"},
        {lib.model("small"), "small_push"},
        {lib.model("big"), "big_pit"},
    }
end)
