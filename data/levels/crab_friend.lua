-- The crab: one cell and the strength of the big fish. It moves the steel
-- in the small fish's corridor, but only from the left, where it has to
-- go round by the tunnel above; pushed from the right the steel closes the
-- only way back to the left side.
-- room style: cave
file_include("script/level_lib.lua")

lib.createRoom{
    picture = "images/rooms/crab_friend/bg.png",
    map = [[
################
################
################
#####......#####
#####.####.#####
#sss..Hc........
############.###
################
....BBBB########
....BBBB########
################
################
]],
    legend = {
        ["#"] = {kind = "item_fixed", name = "walls", picture = "images/rooms/crab_friend/walls.png"},
        s = {kind = "fish_small", name = "small"},
        B = {kind = "fish_big", name = "big"},
        H = {kind = "item_heavy", name = "steel", picture = "images/items/heavy/steel.png"},
        c = {kind = "fish_EXTRA-NSWE", name = "crab", picture = "images/items/heavy/crab.png"},
    },
}

lib.addSounds()
sound_playMusic("music/level_crab.ogg")

lib.addFonts()
lib.addDialogs{
    {name = "small_steel", font = "small",
     en = "Steel in my corridor, and the corridor is far too narrow for you.",
     cs = "V mé chodbě ocel, a ta chodba je pro tebe moc úzká.",
     de = "Stahl in meinem Gang, und der Gang ist viel zu eng für dich.",
     sound = {en = "sound/speech/crab_friend/small_steel__en.ogg", cs = "sound/speech/crab_friend/small_steel__cs.ogg"}},
    {name = "big_crab", font = "big",
     en = "But not for the crab. Small, and as strong as I am.",
     cs = "Ale ne pro kraba. Je malý a silný jako já.",
     de = "Aber nicht für die Krabbe. Klein, und so stark wie ich.",
     sound = {en = "sound/speech/crab_friend/big_crab__en.ogg", cs = "sound/speech/crab_friend/big_crab__cs.ogg"}},
    {name = "small_side", font = "small",
     en = "It sits on the wrong side of the steel, though.",
     cs = "Jenže sedí na špatné straně té oceli.",
     de = "Sie sitzt aber auf der falschen Seite vom Stahl.",
     sound = {en = "sound/speech/crab_friend/small_side__en.ogg", cs = "sound/speech/crab_friend/small_side__cs.ogg"}},
    {name = "big_space", font = "big",
     en = "Switch to it with the space bar and find it a way round.",
     cs = "Přepni na něj mezerníkem a najdi mu cestu kolem.",
     de = "Wechsle mit der Leertaste zu ihr und such ihr einen Weg außen herum.",
     sound = {en = "sound/speech/crab_friend/big_space__en.ogg", cs = "sound/speech/crab_friend/big_space__cs.ogg"}},
}

-- The fish answer the first push of steel, a fall, a death and leaving.
lib.react()

-- The fish talk when the player enters the level, not after undo, load or restart.
lib.oncePerVisit("opening", function()
    lib.planDialog{
        {lib.model("small"), "small_steel"},
        {lib.model("big"), "big_crab"},
        {lib.model("small"), "small_side"},
        {lib.model("big"), "big_space"},
    }
end)
