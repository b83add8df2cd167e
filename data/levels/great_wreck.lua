-- A chest must leave the wreck: the big fish rolls it down four decks, going round by its own shafts.
-- room style: wreck
file_include("script/level_lib.lua")

lib.createRoom{
    picture = "images/rooms/great_wreck/bg.png",
    map = [[
################################
#..............................#
#.........BBBB.................#
#......T..BBBB...........H.....#
####################.#####....##
####################.#####....##
#..............................#
#..............................#
#....#.#########################
#....#.#########################
#..............................#
#..............................#
########################.#....##
########################.#....##
#..............................#
#..............................#
#....###.#######################
#....###.#######################
#...............................
#...............................
################################
################################
##sss###########################
################################
]],
    legend = {
        ["#"] = {kind = "item_fixed", name = "walls", picture = "images/rooms/great_wreck/walls.png"},
        s = {kind = "fish_small", name = "small", goal = "goal_alive"},
        B = {kind = "fish_big", name = "big"},
        T = {kind = "item_light", name = "chest", picture = "images/items/light/crate.png", goal = "goal_out"},
        H = {kind = "item_heavy", name = "steel", picture = "images/items/heavy/steel.png"},
    },
}

lib.addSounds()
sound_playMusic("music/level_wreck.ogg")

lib.addFonts()
lib.addDialogs{
    {name = "big_chest", font = "big",
     en = "The captain's chest. It has to leave this wreck with us.",
     cs = "Kapitánova truhla. Musí z toho vraku odejít s námi.",
     de = "Die Truhe des Kapitäns. Sie muss mit uns aus dem Wrack.",
     sound = {en = "sound/speech/great_wreck/big_chest__en.ogg", cs = "sound/speech/great_wreck/big_chest__cs.ogg"}},
    {name = "small_corner", font = "small",
     en = "Do not push it into the corner. You could never get behind it again.",
     cs = "Netlač ji do kouta. Už by ses za ni nikdy nedostal.",
     de = "Schieb sie nicht in die Ecke. Du kämst nie wieder hinter sie.",
     sound = {en = "sound/speech/great_wreck/small_corner__en.ogg", cs = "sound/speech/great_wreck/small_corner__cs.ogg"}},
    {name = "big_decks", font = "big",
     en = "Four decks down, and I have to go round.",
     cs = "Čtyři paluby dolů a já musím oklikou.",
     de = "Vier Decks hinunter, und ich muss außen herum.",
     sound = {en = "sound/speech/great_wreck/big_decks__en.ogg", cs = "sound/speech/great_wreck/big_decks__cs.ogg"}},
    {name = "small_crack", font = "small",
     en = "I will wait in my crack and cheer for you.",
     cs = "Počkám ve své škvíře a budu ti fandit.",
     de = "Ich warte in meinem Spalt und feuere dich an.",
     sound = {en = "sound/speech/great_wreck/small_crack__en.ogg", cs = "sound/speech/great_wreck/small_crack__cs.ogg"}},
}

-- The fish answer the first push of steel, a fall, a death and leaving.
lib.react()

-- The fish talk when the player enters the level, not after undo, load or restart.
lib.oncePerVisit("opening", function()
    lib.planDialog{
        {lib.model("big"), "big_chest"},
        {lib.model("small"), "small_corner"},
        {lib.model("big"), "big_decks"},
        {lib.model("small"), "small_crack"},
    }
end)
