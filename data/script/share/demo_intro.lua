-- The intro: how the two fish got shut in the pools, what each of them can
-- do, and why they must leave every room.
file_include("script/share/demo_lib.lua")

demo.slides{
    last = 15,
    {picture = "images/demo/intro_1.png", lines = {
        {name = "intro-tide", who = "small", sound = "sound/speech/demo/intro_tide",
            en = "The tide has gone out and shut us in the old pools.",
            cs = "Odliv odešel a zavřel nás ve starých tůních.",
            de = "Die Ebbe ist gekommen und hat uns in den alten Becken eingeschlossen."},
        {name = "intro-sea", who = "big", sound = "sound/speech/demo/intro_sea",
            en = "Then we must find our way back to the open sea.",
            cs = "Pak musíme najít cestu zpátky do otevřeného moře.",
            de = "Dann müssen wir den Weg zurück ins offene Meer finden."},
    }},
    {picture = "images/demo/intro_2.png", lines = {
        {name = "intro-small", who = "small", sound = "sound/speech/demo/intro_small",
            en = "I am small and quick. I can push shells and crates.",
            cs = "Jsem malá a hbitá. Posunu mušle a bedýnky.",
            de = "Ich bin klein und flink. Ich kann Muscheln und Kisten schieben."},
        {name = "intro-big", who = "big", sound = "sound/speech/demo/intro_big",
            en = "I am big and strong. Only I can move steel.",
            cs = "Já jsem velká a silná. Jen já pohnu ocelí.",
            de = "Ich bin groß und stark. Nur ich kann Stahl bewegen."},
    }},
    {picture = "images/demo/intro_3.png", lines = {
        {name = "intro-head", who = "small", sound = "sound/speech/demo/intro_head",
            en = "But nothing heavy may fall on my head!",
            cs = "Ale nic těžkého mi nesmí spadnout na hlavu!",
            de = "Aber auf meinen Kopf darf nichts Schweres fallen!"},
        {name = "intro-under", who = "big", sound = "sound/speech/demo/intro_under",
            en = "Steel is too heavy for you. Keep out from under it.",
            cs = "Ocel je na tebe moc těžká. Nelez pod ni.",
            de = "Stahl ist zu schwer für dich. Bleib nicht darunter."},
    }},
    {picture = "images/demo/intro_4.png", lines = {
        {name = "intro-out", who = "small", sound = "sound/speech/demo/intro_out",
            en = "Every room has a way out. Let's find it!",
            cs = "Z každé místnosti vede cesta ven. Najdeme ji!",
            de = "Aus jedem Raum führt ein Weg hinaus. Finden wir ihn!"},
        {name = "intro-together", who = "big", sound = "sound/speech/demo/intro_together",
            en = "Together.",
            cs = "Spolu.",
            de = "Zusammen."},
    }},
}
