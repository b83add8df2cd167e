-- The ending, after the last level: the two fish in the open sea, home at
-- last, then the credits. The map that follows shows every level solved.
file_include("script/share/demo_lib.lua")

demo.line{name = "ending-sea", who = "small", sound = "sound/speech/demo/ending_sea",
    en = "The open sea! Smell it? Salt and sunshine.",
    cs = "Otevřené moře! Cítíš to? Sůl a slunce.",
    de = "Das offene Meer! Riechst du es? Salz und Sonne."}
demo.line{name = "ending-pools", who = "big", sound = "sound/speech/demo/ending_pools",
    en = "Every pool is open now, and every room is empty.",
    cs = "Všechny tůně jsou teď otevřené a všechny místnosti prázdné.",
    de = "Jedes Becken ist jetzt offen, und jeder Raum ist leer."}
demo.line{name = "ending-home", who = "small", sound = "sound/speech/demo/ending_home",
    en = "We are home. Thank you for swimming with us!",
    cs = "Jsme doma. Děkujeme, že jsi plaval s námi!",
    de = "Wir sind zu Hause. Danke, dass du mit uns geschwommen bist!"}
demo.line{name = "ending-tide", who = "big", sound = "sound/speech/demo/ending_tide",
    en = "Until the next low tide.",
    cs = "Až do příštího odlivu.",
    de = "Bis zur nächsten Ebbe."}

sound_playMusic("music/ending.ogg")
demo.start("images/demo/ending_1.png")
demo.pause(10)
demo.talk("small", "ending-sea")
demo.talk("big", "ending-pools")
demo.pause(5)
demo.show("images/demo/ending_2.png")
demo.pause(5)
demo.talk("small", "ending-home")
demo.talk("big", "ending-tide")
-- The subtitles leave the screen before the credits come.
demo.pause(60)
-- The credits, a slide every five seconds.
for slide = 1, 6 do
    demo.show("images/demo/ending_credits_" .. slide .. ".png")
    demo.pause(50)
end
