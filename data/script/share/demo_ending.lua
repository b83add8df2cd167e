-- The ending, after the last level: the two fish in the open sea, home at
-- last, then the credits. The map that follows shows every level solved.
file_include("script/share/demo_lib.lua")

sound_playMusic("music/ending.ogg")
demo.slides{
    -- The subtitles leave the screen before the credits come.
    last = 60,
    {picture = "images/demo/ending_1.png", lines = {
        {name = "ending-sea", who = "small", sound = "sound/speech/demo/ending_sea",
            en = "The open sea! Smell it? Salt and sunshine.",
            cs = "Otevřené moře! Cítíš to? Sůl a slunce.",
            de = "Das offene Meer! Riechst du es? Salz und Sonne."},
        {name = "ending-pools", who = "big", sound = "sound/speech/demo/ending_pools",
            en = "Every pool is open now, and every room is empty.",
            cs = "Všechny tůně jsou teď otevřené a všechny místnosti prázdné.",
            de = "Jedes Becken ist jetzt offen, und jeder Raum ist leer."},
    }},
    {picture = "images/demo/ending_2.png", lines = {
        {name = "ending-home", who = "small", sound = "sound/speech/demo/ending_home",
            en = "We are home. Thank you for swimming with us!",
            cs = "Jsme doma. Děkujeme, že jsi plaval s námi!",
            de = "Wir sind zu Hause. Danke, dass du mit uns geschwommen bist!"},
        {name = "ending-tide", who = "big", sound = "sound/speech/demo/ending_tide",
            en = "Until the next low tide.",
            cs = "Až do příštího odlivu.",
            de = "Bis zur nächsten Ebbe."},
    }},
}
-- The credits, a slide every five seconds.
for slide = 1, 6 do
    demo.show("images/demo/ending_credits_" .. slide .. ".png")
    demo.pause(50)
end
