-- The outlet takes two of three: the small fish and the snail go in, and the
-- full outlet, a loose piece of pipe now, drops into the pit under it once
-- the crate is out of there; the big fish leaves where it stood.
-- room style: wreck
file_include("script/level_lib.lua")

lib.createRoom{
    picture = "images/rooms/outlet_plug/bg.png",
    map = [[
################
####....########
####....n#######
..HOBBBB......##
..HOBBBB......##
.##.#######...##
.#.a.......sss##
################
################
################
################
################
]],
    legend = {
        ["#"] = {kind = "item_fixed", name = "walls", picture = "images/rooms/outlet_plug/walls.png"},
        H = {kind = "item_heavy", name = "steel", picture = "images/items/heavy/steel_tall.png"},
        O = {kind = "output_left", name = "outlet", picture = "images/items/fixed/outlet_left.png"},
        B = {kind = "fish_big", name = "big"},
        n = {kind = "fish_extra-nswe", name = "snail", picture = "images/items/light/snail.png"},
        a = {kind = "item_light", name = "crate", picture = "images/items/light/crate.png"},
        s = {kind = "fish_small", name = "small"},
    },
}

lib.addSounds()
sound_playMusic("music/level_pipes.ogg")

lib.addFonts()
lib.addDialogs{
    {name = "small_three", font = "small",
     en = "The outlet swallows only two of us, and we are three.",
     cs = "Odtok spolkne jen dva z nás, a nás jsou tři.",
     de = "Der Abfluss schluckt nur zwei von uns, und wir sind drei.",
     sound = {en = "sound/speech/outlet_plug/small_three__en.ogg", cs = "sound/speech/outlet_plug/small_three__cs.ogg"}},
    {name = "big_steel", font = "big",
     en = "Behind it lies steel. Only I can push that, so I go last.",
     cs = "Za ním leží ocel. Tu odsunu jen já, takže půjdu poslední.",
     de = "Dahinter liegt Stahl. Den kann nur ich schieben, also gehe ich zuletzt.",
     sound = {en = "sound/speech/outlet_plug/big_steel__en.ogg", cs = "sound/speech/outlet_plug/big_steel__cs.ogg"}},
    {name = "small_loose", font = "small",
     en = "A full outlet is just a loose piece of pipe. It will drop.",
     cs = "Plný odtok je jen volný kus trubky. Spadne.",
     de = "Ein voller Abfluss ist nur ein loses Stück Rohr. Es fällt herunter.",
     sound = {en = "sound/speech/outlet_plug/small_loose__en.ogg", cs = "sound/speech/outlet_plug/small_loose__cs.ogg"}},
    {name = "big_room", font = "big",
     en = "Only if there is room under it.",
     cs = "Jen když má pod sebou místo.",
     de = "Nur wenn unter ihm Platz ist.",
     sound = {en = "sound/speech/outlet_plug/big_room__en.ogg", cs = "sound/speech/outlet_plug/big_room__cs.ogg"}},
}

-- The fish answer the first push of steel, a fall, a death and leaving.
lib.react()

-- The fish talk when the player enters the level, not after undo, load or restart.
lib.oncePerVisit("opening", function()
    lib.planDialog{
        {lib.model("small"), "small_three"},
        {lib.model("big"), "big_steel"},
        {lib.model("small"), "small_loose"},
        {lib.model("big"), "big_room"},
    }
end)
