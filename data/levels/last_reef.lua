-- The snail comes home with the fish: its shaft stays open until it is out,
-- then the crate may go down there, and the big fish's steel drops last.
-- room style: cave
file_include("script/level_lib.lua")

lib.createRoom{
    picture = "images/rooms/last_reef/bg.png",
    map = [[
####################
########BBBB........
########BBBBHH......
#############..#####
#####sss.a..........
###############.####
###############.####
###############.####
###############...##
#################.##
#############.....##
#############n######
####################
####################
####################
]],
    legend = {
        ["#"] = {kind = "item_fixed", name = "walls", picture = "images/rooms/last_reef/walls.png"},
        B = {kind = "fish_big", name = "big"},
        H = {kind = "item_heavy", name = "steel", picture = "images/items/heavy/steel_wide.png"},
        s = {kind = "fish_small", name = "small"},
        a = {kind = "item_light", name = "crate", picture = "images/items/light/crate.png"},
        -- The snail leaves with the fish this time: it keeps the fish's goal.
        n = {kind = "fish_extra-nswe", name = "snail", picture = "images/items/light/snail.png"},
    },
}

lib.addSounds()
sound_playMusic("music/level_reef.ogg")

lib.addFonts()
lib.addDialogs{
    {name = "small_home", font = "small",
     en = "The snail is down there. It wants to come home with us.",
     cs = "Šnek je tam dole. Chce jít domů s námi.",
     de = "Die Schnecke ist da unten. Sie will mit uns nach Hause.",
     sound = {en = "sound/speech/last_reef/small_home__en.ogg", cs = "sound/speech/last_reef/small_home__cs.ogg"}},
    {name = "big_shaft", font = "big",
     en = "Then keep its shaft open. Your crate goes down there only when it is out.",
     cs = "Tak mu nech šachtu volnou. Tvoje bedna tam smí spadnout, až bude venku.",
     de = "Dann halt ihren Schacht frei. Deine Kiste darf erst hinein, wenn sie draußen ist.",
     sound = {en = "sound/speech/last_reef/big_shaft__en.ogg", cs = "sound/speech/last_reef/big_shaft__cs.ogg"}},
    {name = "small_steel", font = "small",
     en = "And your steel? If it drops through that hole, my corridor is closed.",
     cs = "A tvoje ocel? Když propadne tou dírou, moje chodba je zavřená.",
     de = "Und dein Stahl? Fällt er durch das Loch, ist mein Gang zu.",
     sound = {en = "sound/speech/last_reef/small_steel__en.ogg", cs = "sound/speech/last_reef/small_steel__cs.ogg"}},
    {name = "big_last", font = "big",
     en = "So I go last. Friends first.",
     cs = "Tak půjdu poslední. Přátelé mají přednost.",
     de = "Dann gehe ich zuletzt. Freunde zuerst.",
     sound = {en = "sound/speech/last_reef/big_last__en.ogg", cs = "sound/speech/last_reef/big_last__cs.ogg"}},
}

-- The fish answer the first push of steel, a fall, a death and leaving.
lib.react()

-- The fish talk when the player enters the level, not after undo, load or restart.
lib.oncePerVisit("opening", function()
    lib.planDialog{
        {lib.model("small"), "small_home"},
        {lib.model("big"), "big_shaft"},
        {lib.model("small"), "small_steel"},
        {lib.model("big"), "big_last"},
    }
end)
