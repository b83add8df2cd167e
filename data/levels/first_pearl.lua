-- The small fish takes a pearl on its back by pushing the crate from under it, and carries it up.
-- room style: reef
file_include("script/level_lib.lua")

lib.createRoom{
    picture = "images/rooms/first_pearl/bg.png",
    map = [[
##...##....#
#.....BBBB.#
#.....BBBB.#
##...#######
##...#######
##..X#######
#sssS.....##
#########.##
############
]],
    legend = {
        ["#"] = {kind = "item_fixed", name = "walls", picture = "images/rooms/first_pearl/walls.png"},
        s = {kind = "fish_small", name = "small"},
        B = {kind = "fish_big", name = "big"},
        X = {kind = "item_light", name = "pearl", goal = "goal_out", picture = "images/items/light/pearl.png"},
        S = {kind = "item_light", name = "crate", picture = "images/items/light/crate.png"},
    },
}

lib.addSounds()
sound_playMusic("music/level_pearl.ogg")

lib.addFonts()
lib.addDialogs{
    {name = "small_pearl", font = "small",
     en = "A pearl is lying on that crate. If I push the crate away, the pearl lands on my back.",
     cs = "Na té bedně leží perla. Když bednu odstrčím, perla mi spadne na záda.",
     de = "Auf der Kiste liegt eine Perle. Schiebe ich die Kiste weg, landet die Perle auf meinem Rücken.",
     sound = {en = "sound/speech/first_pearl/small_pearl__en.ogg", cs = "sound/speech/first_pearl/small_pearl__cs.ogg"}},
    {name = "big_up", font = "big",
     en = "Then carry it straight up and out. Never swim down with it: it would fall on you.",
     cs = "Pak ji nes rovnou nahoru a ven. Nikdy s ní neplav dolů, spadla by na tebe.",
     de = "Dann trag sie geradewegs nach oben hinaus. Schwimm nie mit ihr nach unten, sie fiele auf dich.",
     sound = {en = "sound/speech/first_pearl/big_up__en.ogg", cs = "sound/speech/first_pearl/big_up__cs.ogg"}},
    {name = "small_stop", font = "small",
     en = "And I stop right under it. One push too many and it drops behind me.",
     cs = "A zastavím se přesně pod ní. O jedno strčení víc a spadne mi za záda.",
     de = "Und ich halte genau darunter an. Ein Stoß zu viel, und sie fällt hinter mich.",
     sound = {en = "sound/speech/first_pearl/small_stop__en.ogg", cs = "sound/speech/first_pearl/small_stop__cs.ogg"}},
    {name = "big_ahead", font = "big",
     en = "I swim ahead and wait for you up there.",
     cs = "Já plavu napřed a počkám na tebe nahoře.",
     de = "Ich schwimme voraus und warte oben auf dich.",
     sound = {en = "sound/speech/first_pearl/big_ahead__en.ogg", cs = "sound/speech/first_pearl/big_ahead__cs.ogg"}},
}

-- The fish answer the first push of steel, a fall, a death and leaving.
lib.react()

-- The fish talk when the player enters the level, not after undo, load or restart.
lib.oncePerVisit("opening", function()
    lib.planDialog{
        {lib.model("small"), "small_pearl"},
        {lib.model("big"), "big_up"},
        {lib.model("small"), "small_stop"},
        {lib.model("big"), "big_ahead"},
    }
end)
