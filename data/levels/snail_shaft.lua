-- The snail fits where no fish does: down a narrow shaft to push the crate the right way.
-- room style: cave
file_include("script/level_lib.lua")

lib.createRoom{
    picture = "images/rooms/snail_shaft/bg.png",
    map = [[
################
#..............#
#sss...........#
#........n.....#
#...#####.######
#...#####.######
#.....a.........
####.###########
################
################
################
################
]],
    legend = {
        ["#"] = {kind = "item_fixed", name = "walls", picture = "images/rooms/snail_shaft/walls.png"},
        s = {kind = "fish_small", name = "small"},
        n = {kind = "fish_extra-nswe", name = "snail", goal = "goal_alive", picture = "images/items/light/snail.png"},
        a = {kind = "item_light", name = "crate", picture = "images/items/light/crate.png"},
    },
}

lib.addSounds()
sound_playMusic("music/level_reef.ogg")

lib.addFonts()
lib.addDialogs{
    {name = "small_crate", font = "small",
     en = "A crate in the low passage, and only a pocket behind it.",
     cs = "V nízké chodbě bedna a jen důlek za ní.",
     de = "Eine Kiste im niedrigen Gang, und nur eine Mulde dahinter.",
     sound = {en = "sound/speech/snail_shaft/small_crate__en.ogg", cs = "sound/speech/snail_shaft/small_crate__cs.ogg"}},
    {name = "small_push", font = "small",
     en = "If I push it, it goes the wrong way, away from the pocket.",
     cs = "Když ji strčím, pojede špatným směrem, pryč od důlku.",
     de = "Wenn ich sie schiebe, rutscht sie in die falsche Richtung, weg von der Mulde.",
     sound = {en = "sound/speech/snail_shaft/small_push__en.ogg", cs = "sound/speech/snail_shaft/small_push__cs.ogg"}},
    {name = "small_snail", font = "small",
     en = "Snail, you fit where I do not.",
     cs = "Šneku, ty se vejdeš, kam já ne.",
     de = "Schnecke, du passt, wo ich nicht hinpasse.",
     sound = {en = "sound/speech/snail_shaft/small_snail__en.ogg", cs = "sound/speech/snail_shaft/small_snail__cs.ogg"}},
    {name = "small_slow", font = "small",
     en = "Take your time. Slowly is still faster than never.",
     cs = "Nespěchej. Pomalu je pořád rychleji než nikdy.",
     de = "Lass dir Zeit. Langsam ist immer noch schneller als nie.",
     sound = {en = "sound/speech/snail_shaft/small_slow__en.ogg", cs = "sound/speech/snail_shaft/small_slow__cs.ogg"}},
}

-- The fish answer the first push of steel, a fall, a death and leaving.
lib.react()

-- The fish talk when the player enters the level, not after undo, load or restart.
lib.oncePerVisit("opening", function()
    lib.planDialog{
        {lib.model("small"), "small_crate"},
        {lib.model("small"), "small_push"},
        {lib.model("small"), "small_snail"},
        {lib.model("small"), "small_slow"},
    }
end)
