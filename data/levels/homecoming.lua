-- The ending: the way home is open, the fish swim up to the surface.
-- room style: reef
file_include("script/level_lib.lua")

lib.createRoom{
    picture = "images/rooms/homecoming/bg.png",
    map = [[
######....######
######....######
######....######
##............##
##............##
##BBBB....sss.##
##BBBB........##
##..a.....b..c##
################
################
################
################
]],
    legend = {
        ["#"] = {kind = "item_fixed", picture = "images/rooms/homecoming/walls.png"},
        s = {kind = "fish_small", name = "small"},
        B = {kind = "fish_big", name = "big"},
        a = {kind = "item_light", name = "shell", picture = "images/items/light/shell.png"},
        b = {kind = "item_light", name = "starfish", picture = "images/items/light/starfish.png"},
        c = {kind = "item_light", name = "snail", picture = "images/items/light/snail.png"},
    },
}

lib.addSounds()
sound_playMusic("music/level_reef.ogg")

lib.addFonts()
lib.addDialogs{
    {name = "small_light", font = "small",
     en = "I can see the light up there. We are home!",
     cs = "Nahoře vidím světlo. Jsme doma!",
     de = "Da oben sehe ich Licht. Wir sind zu Hause!",
     sound = {en = "sound/speech/homecoming/small_light__en.ogg", cs = "sound/speech/homecoming/small_light__cs.ogg"}},
    {name = "big_long", font = "big",
     en = "What a long way from the first pit.",
     cs = "Jak dlouhá cesta od první jámy.",
     de = "Was für ein weiter Weg seit der ersten Grube.",
     sound = {en = "sound/speech/homecoming/big_long__en.ogg", cs = "sound/speech/homecoming/big_long__cs.ogg"}},
    {name = "small_miss", font = "small",
     en = "I will miss the snail.",
     cs = "Bude mi chybět šnek.",
     de = "Die Schnecke wird mir fehlen.",
     sound = {en = "sound/speech/homecoming/small_miss__en.ogg", cs = "sound/speech/homecoming/small_miss__cs.ogg"}},
    {name = "big_thanks", font = "big",
     en = "Thank you for playing with us.",
     cs = "Děkujeme, že sis s námi zahrál.",
     de = "Danke, dass du mit uns gespielt hast.",
     sound = {en = "sound/speech/homecoming/big_thanks__en.ogg", cs = "sound/speech/homecoming/big_thanks__cs.ogg"}},
}

-- The fish answer the last fish leaving with lines of this room; a death and
-- the rest get the shared answers.
lib.react{
    last = {"big", "big_thanks"},
}

-- The fish talk when the player enters the level, not after undo, load or restart.
lib.oncePerVisit("opening", function()
    lib.planDialog{
        {lib.model("small"), "small_light"},
        {lib.model("big"), "big_long"},
        {lib.model("small"), "small_miss"},
    }
end)
