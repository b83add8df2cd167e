-- Poster of the level where the big fish joins: the steel is out of the way.
file_include("script/share/demo_lib.lua")

demo.slides{
    first = 5, last = 10,
    {picture = "images/demo/poster_steel_gate.png", lines = {
        {name = "poster-steel-big", who = "big", sound = "sound/speech/demo/poster_steel_big",
            en = "Steel is no match for me.",
            cs = "Na mě je ocel krátká.",
            de = "Stahl kann mir nichts anhaben."},
        {name = "poster-steel-small", who = "small", sound = "sound/speech/demo/poster_steel_small",
            en = "And I found the way through!",
            cs = "A já jsem našla cestu skrz!",
            de = "Und ich habe den Weg hindurch gefunden!"},
    }},
}
