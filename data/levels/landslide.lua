-- The big fish all the way down a cave of steel: every piece into its pocket, none down a shaft.
-- room style: cave
file_include("script/level_lib.lua")

lib.createRoom{
    picture = "images/rooms/landslide/bg.png",
    map = [[
################################
#.................BBBB.........#
#.................BBBB.........#
#.......................H......#
#########################....###
#########################....###
#..............................#
#.........a....................#
#....####.######################
#....###########################
#..............................#
#..................b...........#
####################.####....###
#########################....###
#..............................#
#.........c....................#
#....####.######################
#....###########################
#...............................
#...............................
################################
################################
##sss###########################
################################
]],
    legend = {
        ["#"] = {kind = "item_fixed", name = "walls", picture = "images/rooms/landslide/walls.png"},
        s = {kind = "fish_small", name = "small", goal = "goal_alive"},
        B = {kind = "fish_big", name = "big"},
        H = {kind = "item_heavy", name = "steel_first", picture = "images/items/heavy/steel.png"},
        a = {kind = "item_heavy", name = "steel_a", picture = "images/items/heavy/steel.png"},
        b = {kind = "item_heavy", name = "steel_b", picture = "images/items/heavy/steel.png"},
        c = {kind = "item_heavy", name = "steel_c", picture = "images/items/heavy/steel.png"},
        d = {kind = "item_heavy", name = "steel_d", picture = "images/items/heavy/steel.png"},
        e = {kind = "item_heavy", name = "steel_e", picture = "images/items/heavy/steel.png"},
        f = {kind = "item_heavy", name = "steel_f", picture = "images/items/heavy/steel.png"},
        g = {kind = "item_heavy", name = "steel_g", picture = "images/items/heavy/steel.png"},
    },
}

lib.addSounds()
sound_playMusic("music/level_fall.ogg")

lib.addFonts()
lib.addDialogs{
    {name = "small_stuck", font = "small",
     en = "I am stuck in this crack. You will have to go down alone.",
     cs = "Zasekla jsem se v téhle škvíře. Dolů budeš muset sám.",
     de = "Ich stecke in diesem Spalt fest. Du musst allein hinunter.",
     sound = {en = "sound/speech/landslide/small_stuck__en.ogg", cs = "sound/speech/landslide/small_stuck__cs.ogg"}},
    {name = "big_steel", font = "big",
     en = "Steel on every floor. Each piece has a pocket waiting for it.",
     cs = "Ocel na každém patře. Na každý kus čeká jeho kapsa.",
     de = "Stahl auf jedem Stockwerk. Für jedes Stück wartet eine Mulde.",
     sound = {en = "sound/speech/landslide/big_steel__en.ogg", cs = "sound/speech/landslide/big_steel__cs.ogg"}},
    {name = "small_shaft", font = "small",
     en = "And the piece by the first shaft? If it falls in, you stay up there.",
     cs = "A ten kus u první šachty? Když spadne dovnitř, zůstaneš nahoře.",
     de = "Und das Stück am ersten Schacht? Fällt es hinein, bleibst du oben.",
     sound = {en = "sound/speech/landslide/small_shaft__en.ogg", cs = "sound/speech/landslide/small_shaft__cs.ogg"}},
    {name = "big_wait", font = "big",
     en = "Then I leave it alone. Wait for me, I will come back for you.",
     cs = "Tak ho nechám být. Počkej na mě, vrátím se pro tebe.",
     de = "Dann lasse ich es liegen. Warte auf mich, ich hole dich.",
     sound = {en = "sound/speech/landslide/big_wait__en.ogg", cs = "sound/speech/landslide/big_wait__cs.ogg"}},
}

-- The fish answer the first push of steel, a fall, a death and leaving.
lib.react()

-- The fish talk when the player enters the level, not after undo, load or restart.
lib.oncePerVisit("opening", function()
    lib.planDialog{
        {lib.model("small"), "small_stuck"},
        {lib.model("big"), "big_steel"},
        {lib.model("small"), "small_shaft"},
        {lib.model("big"), "big_wait"},
    }
end)
