-- The small fish alone: crates go into the pockets, never down the shafts it needs.
-- room style: reef
file_include("script/level_lib.lua")

lib.createRoom{
    picture = "images/rooms/crate_stairs/bg.png",
    map = [[
################
#######........#
#sss......a....#
###########...##
###########...##
#......b.......#
#...#.##########
#...############
#......c........
###########.####
################
################
]],
    legend = {
        ["#"] = {kind = "item_fixed", name = "walls", picture = "images/rooms/crate_stairs/walls.png"},
        s = {kind = "fish_small", name = "small"},
        a = {kind = "item_light", name = "crate_a", picture = "images/items/light/crate.png"},
        b = {kind = "item_light", name = "crate_b", picture = "images/items/light/crate.png"},
        c = {kind = "item_light", name = "shell", picture = "images/items/light/shell.png"},
    },
}

lib.addSounds()
sound_playMusic("music/level_deep.ogg")

lib.addFonts()
lib.addDialogs{
    {name = "small_crates", font = "small",
     en = "Crates on every floor. Somebody moved house down here.",
     cs = "Bedny na každém patře. Někdo se sem dolů stěhoval.",
     de = "Kisten auf jedem Stockwerk. Hier unten ist wohl jemand umgezogen.",
     sound = {en = "sound/speech/crate_stairs/small_crates__en.ogg", cs = "sound/speech/crate_stairs/small_crates__cs.ogg"}},
    {name = "small_shaft", font = "small",
     en = "If a crate falls down a shaft I need, I can never push it up again.",
     cs = "Když bedna spadne do šachty, kterou potřebuju, už ji nahoru nevytlačím.",
     de = "Fällt eine Kiste in einen Schacht, den ich brauche, schiebe ich sie nie wieder hoch.",
     sound = {en = "sound/speech/crate_stairs/small_shaft__en.ogg", cs = "sound/speech/crate_stairs/small_shaft__cs.ogg"}},
    {name = "small_pockets", font = "small",
     en = "Plop. Where did that one land?",
     cs = "Žbluňk. Kam to spadlo?",
     de = "Plopp. Wo ist die gelandet?",
     sound = {en = "sound/speech/crate_stairs/small_pockets__en.ogg", cs = "sound/speech/crate_stairs/small_pockets__cs.ogg"}},
    {name = "small_last", font = "small",
     en = "Down all the stairs and out!",
     cs = "Po všech schodech dolů a ven!",
     de = "Alle Stufen hinunter und hinaus!",
     sound = {en = "sound/speech/crate_stairs/small_last__en.ogg", cs = "sound/speech/crate_stairs/small_last__cs.ogg"}},
}

-- The fish answer the first fall and the last fish leaving with lines of this
-- room; a death and the rest get the shared answers.
lib.react{
    fall = {"small", "small_pockets"},
    last = {"small", "small_last"},
}

-- The fish talk when the player enters the level, not after undo, load or restart.
lib.oncePerVisit("opening", function()
    lib.planDialog{
        {lib.model("small"), "small_crates"},
        {lib.model("small"), "small_shaft"},
    }
end)
