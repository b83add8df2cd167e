-- The small fish alone: push the shell into the pit and swim out.
file_include("script/level_lib.lua")

lib.createRoom{
    picture = "images/rooms/first_steps/bg.png",
    map = [[
################
################
################
##....##########
##....##########
##sss...a.......
##....####.#####
##....####.#####
################
################
################
################
]],
    legend = {
        ["#"] = {kind = "item_fixed", picture = "images/rooms/first_steps/walls.png"},
        s = {kind = "fish_small", name = "small"},
        a = {kind = "item_light", name = "shell", picture = "images/items/light/shell.png"},
    },
}

lib.addSounds()
sound_playMusic("music/level_calm.ogg")

lib.addFonts()
lib.addDialogs{
    {name = "small_where", font = "small",
     en = "Where am I? It is so quiet here.",
     cs = "Kde to jsem? Je tu takové ticho.",
     de = "Wo bin ich? Hier ist es so still.",
     sound = {en = "sound/speech/first_steps/small_where__en.ogg", cs = "sound/speech/first_steps/small_where__cs.ogg"}},
    {name = "small_shell", font = "small",
     en = "That shell is in my way. Maybe I can push it into the hole.",
     cs = "Ta mušle mi překáží. Možná ji můžu strčit do té díry.",
     de = "Die Muschel ist mir im Weg. Vielleicht kann ich sie in das Loch schieben.",
     sound = {en = "sound/speech/first_steps/small_shell__en.ogg", cs = "sound/speech/first_steps/small_shell__cs.ogg"}},
    {name = "small_fell", font = "small",
     en = "It dropped in. Now the way is flat.",
     cs = "Spadla dovnitř. Teď je cesta rovná.",
     de = "Sie ist hineingefallen. Jetzt ist der Weg eben.",
     sound = {en = "sound/speech/first_steps/small_fell__en.ogg", cs = "sound/speech/first_steps/small_fell__cs.ogg"}},
    {name = "small_out", font = "small",
     en = "Out! The sea is so big.",
     cs = "Venku! To moře je tak velké.",
     de = "Draußen! Das Meer ist so groß.",
     sound = {en = "sound/speech/first_steps/small_out__en.ogg", cs = "sound/speech/first_steps/small_out__cs.ogg"}},
}

-- The fish answer the first fall and the last fish leaving with lines of this
-- room; a death and the rest get the shared answers.
lib.react{
    fall = {"small", "small_fell"},
    last = {"small", "small_out"},
}

-- The fish talk when the player enters the level, not after undo, load or restart.
lib.oncePerVisit("opening", function()
    lib.planDialog{
        {lib.model("small"), "small_where"},
        {lib.model("small"), "small_shell"},
    }
end)
