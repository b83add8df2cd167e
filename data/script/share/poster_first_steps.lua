-- Poster of the first level: the small fish is out on its own.
file_include("script/share/demo_lib.lua")

demo.slides{
    first = 5, last = 10,
    {picture = "images/demo/poster_first_steps.png", lines = {
        {name = "poster-first-steps", who = "small", sound = "sound/speech/demo/poster_first_steps",
            en = "That was easy. I found the way out on my own!",
            cs = "To bylo snadné. Cestu ven jsem našla sama!",
            de = "Das war leicht. Den Weg hinaus habe ich allein gefunden!"},
    }},
}
