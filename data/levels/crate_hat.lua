-- A tower on the small fish's back: the big fish pushes the crate off the top of the pearl.
-- room style: cave
file_include("script/level_lib.lua")

lib.createRoom{
    picture = "images/rooms/crate_hat/bg.png",
    map = [[
#....####...########
#....####...########
#....####...########
#....####...########
#....####...########
#BBBB.......########
#BBBB.........######
#########...########
#########...########
#########...########
#########...########
#########..a########
#########..X########
##...sss...S..######
####################
]],
    legend = {
        ["#"] = {kind = "item_fixed", name = "walls", picture = "images/rooms/crate_hat/walls.png"},
        s = {kind = "fish_small", name = "small"},
        B = {kind = "fish_big", name = "big"},
        X = {kind = "item_light", name = "pearl", goal = "goal_out", picture = "images/items/light/pearl.png"},
        a = {kind = "item_light", name = "hat", picture = "images/items/light/crate.png"},
        S = {kind = "item_light", name = "crate", picture = "images/items/light/crate.png"},
    },
}

lib.addSounds()
sound_playMusic("music/level_pearl.ogg")

lib.addFonts()
lib.addDialogs{
    {name = "small_hat", font = "small",
     en = "A pearl with a crate on top. The crate will never fit through the hole in the roof.",
     cs = "Perla a na ní bedna. Bedna otvorem ve stropě nikdy neprojde.",
     de = "Eine Perle mit einer Kiste obendrauf. Die Kiste passt nie durch das Loch in der Decke.",
     sound = {en = "sound/speech/crate_hat/small_hat__en.ogg", cs = "sound/speech/crate_hat/small_hat__cs.ogg"}},
    {name = "big_hold", font = "big",
     en = "Lift the tower up to my corridor and hold still. I push the crate off the top.",
     cs = "Zvedni tu věž k mé chodbě a drž. Bednu shora odstrčím.",
     de = "Heb den Turm bis zu meinem Gang und halt still. Ich schiebe die Kiste oben herunter.",
     sound = {en = "sound/speech/crate_hat/big_hold__en.ogg", cs = "sound/speech/crate_hat/big_hold__cs.ogg"}},
    {name = "small_only", font = "small",
     en = "Only the crate! The pearl lies right on my back, and a push there would crush me.",
     cs = "Jen bednu! Perla mi leží přímo na zádech a strčení by mě rozmáčklo.",
     de = "Nur die Kiste! Die Perle liegt direkt auf meinem Rücken, ein Stoß dort würde mich zerquetschen.",
     sound = {en = "sound/speech/crate_hat/small_only__en.ogg", cs = "sound/speech/crate_hat/small_only__cs.ogg"}},
    {name = "big_far", font = "big",
     en = "And do not lift it too far. Up there nobody reaches the crate, and you cannot swim back down.",
     cs = "A nezvedej ji moc vysoko. Tam nahoře na bednu nikdo nedosáhne a dolů se nevrátíš.",
     de = "Und heb ihn nicht zu hoch. Dort oben erreicht niemand die Kiste, und hinunter kannst du nicht.",
     sound = {en = "sound/speech/crate_hat/big_far__en.ogg", cs = "sound/speech/crate_hat/big_far__cs.ogg"}},
}

-- The fish answer the first push of steel, a fall, a death and leaving.
lib.react()

-- The fish talk when the player enters the level, not after undo, load or restart.
lib.oncePerVisit("opening", function()
    lib.planDialog{
        {lib.model("small"), "small_hat"},
        {lib.model("big"), "big_hold"},
        {lib.model("small"), "small_only"},
        {lib.model("big"), "big_far"},
    }
end)
