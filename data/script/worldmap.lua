-- The world map: the tree of levels, their names and descriptions, and the
-- best known solutions. Node locations are centres on the 640x480 map
-- picture (images/menu/map.png), kept clear of the four corner buttons,
-- the title and the line near the bottom where the selected name is drawn.
-- Parents come before their children.
--
--   branch_addNode(parent, codename, datafile, x, y, hidden[, poster])
--   branch_setEnding(codename, datafile[, poster])
--   worldmap_addDesc(codename, lang, level name, description)
--   node_bestSolution(codename, moves, author): moves is the length of the
--   reference solution in data/solutions/CODENAME.txt
--
-- The trunk teaches the two fish; seven branches leave the steel gate, each
-- around one idea and growing harder along the branch. docs/levels.md has
-- the table of every level: its idea, size, shortest solution and traps.

worldmap_addDesc("menu", "en", "Tidepool", "Tidepool")
worldmap_addDesc("menu", "cs", "Tidepool", "Tidepool")
worldmap_addDesc("menu", "de", "Tidepool", "Tidepool")

-- The trunk: the small fish alone, then the big fish.
branch_addNode("", "first_steps", "levels/first_steps.lua", 320, 100, false,
    "script/share/poster_first_steps.lua")
branch_addNode("first_steps", "narrow_ways", "levels/narrow_ways.lua", 320, 142, false)
branch_addNode("narrow_ways", "steel_gate", "levels/steel_gate.lua", 320, 184, false,
    "script/share/poster_steel_gate.lua")

-- The left branch: things that fall and crush.
branch_addNode("steel_gate", "falling_danger", "levels/falling_danger.lua", 256, 206, false)
branch_addNode("falling_danger", "heavy_rain", "levels/heavy_rain.lua", 200, 226, false)
branch_addNode("heavy_rain", "wobbly_tower", "levels/wobbly_tower.lua", 146, 250, false)
branch_addNode("wobbly_tower", "steel_floors", "levels/steel_floors.lua", 104, 288, false)
branch_addNode("steel_floors", "landslide", "levels/landslide.lua", 94, 336, false)

-- The branch of the small fish alone.
branch_addNode("steel_gate", "crate_stairs", "levels/crate_stairs.lua", 272, 242, false)
branch_addNode("crate_stairs", "crate_chute", "levels/crate_chute.lua", 240, 286, false)
branch_addNode("crate_chute", "deep_descent", "levels/deep_descent.lua", 210, 330, false)
branch_addNode("deep_descent", "abyss", "levels/abyss.lua", 186, 374, false)

-- The middle branch: things that must leave the room.
branch_addNode("steel_gate", "anchor_chain", "levels/anchor_chain.lua", 320, 238, false)
branch_addNode("anchor_chain", "amphora", "levels/amphora.lua", 320, 284, false)
branch_addNode("amphora", "great_wreck", "levels/great_wreck.lua", 320, 330, false)

-- The branch of the slow friends.
branch_addNode("steel_gate", "snail_friend", "levels/snail_friend.lua", 368, 242, false)
branch_addNode("snail_friend", "snail_shaft", "levels/snail_shaft.lua", 400, 286, false)
branch_addNode("snail_shaft", "last_reef", "levels/last_reef.lua", 430, 330, false)

-- The right branch: outlets and pipes.
branch_addNode("steel_gate", "outlet_pipe", "levels/outlet_pipe.lua", 384, 206, false)
branch_addNode("outlet_pipe", "full_drain", "levels/full_drain.lua", 440, 226, false)
branch_addNode("full_drain", "outlet_plug", "levels/outlet_plug.lua", 494, 250, false)
branch_addNode("outlet_plug", "the_sewer", "levels/the_sewer.lua", 540, 282, false)

-- The branch of the strong friend: the crab, one cell and the strength of
-- the big fish, pushes steel where no fish fits, from the right side.
branch_addNode("steel_gate", "crab_friend", "levels/crab_friend.lua", 268, 156, false)
branch_addNode("crab_friend", "crab_sides", "levels/crab_sides.lua", 216, 146, false)
branch_addNode("crab_sides", "crab_tunnels", "levels/crab_tunnels.lua", 164, 158, false)

-- The branch of loads on the back: pearls ride up on a fish, one at a time.
branch_addNode("steel_gate", "first_pearl", "levels/first_pearl.lua", 370, 152, false)
branch_addNode("first_pearl", "steel_cradle", "levels/steel_cradle.lua", 422, 136, false)
branch_addNode("steel_cradle", "crate_hat", "levels/crate_hat.lua", 474, 128, false)
branch_addNode("crate_hat", "pearl_shafts", "levels/pearl_shafts.lua", 526, 136, false)
branch_addNode("pearl_shafts", "pearl_harvest", "levels/pearl_harvest.lua", 568, 158, false)

-- Starts by itself once every level is solved; when it is solved too, the
-- ending scene and the credits play and the map shows every level solved.
branch_setEnding("homecoming", "levels/homecoming.lua", "script/share/demo_ending.lua")

worldmap_addDesc("first_steps", "en", "First Steps",
    "The small fish alone: push the shell into the pit.")
worldmap_addDesc("first_steps", "cs", "První kroky",
    "Malá ryba sama: strč mušli do jámy.")
worldmap_addDesc("first_steps", "de", "Erste Schritte",
    "Der kleine Fisch allein: schieb die Muschel in die Grube.")
worldmap_addDesc("narrow_ways", "en", "Narrow Ways",
    "Only the small fish fits through here, and only one way leads on.")
worldmap_addDesc("narrow_ways", "cs", "Úzké cesty",
    "Tudy projde jen malá ryba a dál vede jen jedna cesta.")
worldmap_addDesc("narrow_ways", "de", "Enge Wege",
    "Hier passt nur der kleine Fisch durch, und nur ein Weg führt weiter.")
worldmap_addDesc("steel_gate", "en", "The Steel Gate",
    "Only the big fish can move steel.")
worldmap_addDesc("steel_gate", "cs", "Ocelová brána",
    "Ocelí pohne jen velká ryba.")
worldmap_addDesc("steel_gate", "de", "Das Stahltor",
    "Nur der große Fisch kann Stahl bewegen.")
worldmap_addDesc("falling_danger", "en", "Who Goes First",
    "Steel dropped into the shaft closes it for good.")
worldmap_addDesc("falling_danger", "cs", "Kdo půjde první",
    "Ocel shozená do šachty ji zavře navždy.")
worldmap_addDesc("falling_danger", "de", "Wer zuerst geht",
    "Stahl, der in den Schacht fällt, verschließt ihn für immer.")
worldmap_addDesc("heavy_rain", "en", "Heavy Rain",
    "Steel in the pocket, not in the small fish's way.")
worldmap_addDesc("heavy_rain", "cs", "Těžký déšť",
    "Ocel do kapsy, ne do cesty malé rybě.")
worldmap_addDesc("heavy_rain", "de", "Schwerer Regen",
    "Der Stahl gehört in die Mulde, nicht in den Weg des kleinen Fisches.")
worldmap_addDesc("wobbly_tower", "en", "The Wobbly Tower",
    "A tower on the big fish's back must not fall on the small one.")
worldmap_addDesc("wobbly_tower", "cs", "Vratká věž",
    "Věž na zádech velké ryby nesmí spadnout na tu malou.")
worldmap_addDesc("wobbly_tower", "de", "Der wackelige Turm",
    "Der Turm auf dem Rücken des großen Fisches darf nicht auf den kleinen fallen.")
worldmap_addDesc("steel_floors", "en", "Steel Floors",
    "The big fish down three floors of steel to fetch the small one.")
worldmap_addDesc("steel_floors", "cs", "Ocelová patra",
    "Velká ryba dolů třemi patry oceli pro tu malou.")
worldmap_addDesc("steel_floors", "de", "Stahlböden",
    "Der große Fisch drei Stockwerke voller Stahl hinab, um den kleinen zu holen.")
worldmap_addDesc("landslide", "en", "Landslide",
    "The big fish alone down a cave of steel; the small one waits in a crack.")
worldmap_addDesc("landslide", "cs", "Sesuv",
    "Velká ryba sama jeskyní plnou oceli; malá čeká ve škvíře.")
worldmap_addDesc("landslide", "de", "Erdrutsch",
    "Der große Fisch allein in einer Höhle voller Stahl; der kleine wartet in einem Spalt.")
worldmap_addDesc("crate_stairs", "en", "Crate Stairs",
    "The small fish alone: crates into the pockets, never down the shafts.")
worldmap_addDesc("crate_stairs", "cs", "Bedny na schodech",
    "Malá ryba sama: bedny do důlků, nikdy ne do šachet.")
worldmap_addDesc("crate_stairs", "de", "Kistentreppe",
    "Der kleine Fisch allein: Kisten in die Mulden, nie in die Schächte.")
worldmap_addDesc("crate_chute", "en", "The Crate Chute",
    "The small fish alone down narrow floors, a crate on each.")
worldmap_addDesc("crate_chute", "cs", "Skluz beden",
    "Malá ryba sama úzkými patry dolů, na každém bedna.")
worldmap_addDesc("crate_chute", "de", "Die Kistenrutsche",
    "Der kleine Fisch allein durch enge Stockwerke hinab, auf jedem eine Kiste.")
worldmap_addDesc("deep_descent", "en", "Deep Descent",
    "The small fish alone, three floors down, a crate on every floor.")
worldmap_addDesc("deep_descent", "cs", "Hluboký sestup",
    "Malá ryba sama, tři patra dolů, na každém bedna.")
worldmap_addDesc("deep_descent", "de", "Tiefer Abstieg",
    "Der kleine Fisch allein, drei Stockwerke hinab, auf jedem eine Kiste.")
worldmap_addDesc("abyss", "en", "The Abyss",
    "The small fish alone, all the way down. Leave the old jar be.")
worldmap_addDesc("abyss", "cs", "Propast",
    "Malá ryba sama, až úplně dolů. Starý džbán nech být.")
worldmap_addDesc("abyss", "de", "Der Abgrund",
    "Der kleine Fisch allein, ganz hinunter. Lass den alten Krug stehen.")
worldmap_addDesc("anchor_chain", "en", "The Anchor",
    "The anchor must leave the room with you, and a pit lies in its way.")
worldmap_addDesc("anchor_chain", "cs", "Kotva",
    "Kotva musí z místnosti s vámi a v cestě jí leží jáma.")
worldmap_addDesc("anchor_chain", "de", "Der Anker",
    "Der Anker muss mit euch hinaus, und eine Grube liegt ihm im Weg.")
worldmap_addDesc("amphora", "en", "The Amphora",
    "The old amphora must leave the wreck, deck by deck. Mind the well beside it.")
worldmap_addDesc("amphora", "cs", "Amfora",
    "Stará amfora musí z vraku ven, palubu po palubě. Pozor na studnu vedle ní.")
worldmap_addDesc("amphora", "de", "Die Amphore",
    "Die alte Amphore muss aus dem Wrack, Deck für Deck. Vorsicht mit dem Brunnen daneben.")
worldmap_addDesc("great_wreck", "en", "The Great Wreck",
    "The captain's chest must leave the wreck, deck by deck.")
worldmap_addDesc("great_wreck", "cs", "Velký vrak",
    "Kapitánova truhla musí z vraku ven, palubu po palubě.")
worldmap_addDesc("great_wreck", "de", "Das große Wrack",
    "Die Truhe des Kapitäns muss aus dem Wrack, Deck für Deck.")
worldmap_addDesc("snail_friend", "en", "A Slow Friend",
    "The snail holds up the crate. Switch to it with the space bar.")
worldmap_addDesc("snail_friend", "cs", "Pomalý kamarád",
    "Šnek drží bednu. Přepni na něj mezerníkem.")
worldmap_addDesc("snail_friend", "de", "Ein langsamer Freund",
    "Die Schnecke hält die Kiste. Wechsle mit der Leertaste zu ihr.")
worldmap_addDesc("snail_shaft", "en", "The Snail's Shaft",
    "Only the snail fits down the narrow shaft. Switch to it with the space bar.")
worldmap_addDesc("snail_shaft", "cs", "Šnekova šachta",
    "Do úzké šachty se vejde jen šnek. Přepni na něj mezerníkem.")
worldmap_addDesc("snail_shaft", "de", "Der Schneckenschacht",
    "Nur die Schnecke passt in den engen Schacht. Wechsle mit der Leertaste zu ihr.")
worldmap_addDesc("last_reef", "en", "The Last Reef",
    "The snail comes home with you: keep its shaft open until it is out.")
worldmap_addDesc("last_reef", "cs", "Poslední útes",
    "Šnek jde domů s vámi: nech mu šachtu volnou, dokud nevyleze.")
worldmap_addDesc("last_reef", "de", "Das letzte Riff",
    "Die Schnecke kommt mit nach Hause: halte ihren Schacht frei, bis sie draußen ist.")
worldmap_addDesc("outlet_pipe", "en", "The Outlet",
    "An old pipe swallows both fish, one after the other.")
worldmap_addDesc("outlet_pipe", "cs", "Odtok",
    "Stará trubka spolkne obě ryby, jednu po druhé.")
worldmap_addDesc("outlet_pipe", "de", "Der Abfluss",
    "Ein altes Rohr schluckt beide Fische, einen nach dem anderen.")
worldmap_addDesc("full_drain", "en", "Full Drain",
    "The outlet takes two. Keep the crate out of it.")
worldmap_addDesc("full_drain", "cs", "Plný odtok",
    "Odtok spolkne dva. Bednu do něj nepouštěj.")
worldmap_addDesc("full_drain", "de", "Voller Abfluss",
    "Der Abfluss schluckt zwei. Halte die Kiste von ihm fern.")
worldmap_addDesc("outlet_plug", "en", "The Plug",
    "The outlet takes two of three. The big fish goes last, out where the outlet stood.")
worldmap_addDesc("outlet_plug", "cs", "Zátka",
    "Odtok spolkne dva ze tří. Velká ryba jde poslední, ven tudy, kde stál odtok.")
worldmap_addDesc("outlet_plug", "de", "Der Stöpsel",
    "Der Abfluss schluckt zwei von dreien. Der große Fisch geht zuletzt, hinaus, wo der Abfluss stand.")
worldmap_addDesc("the_sewer", "en", "The Sewer",
    "Down the old sewers to an outlet that swallows only two.")
worldmap_addDesc("the_sewer", "cs", "Stoka",
    "Starými stokami dolů k odtoku, který spolkne jen dva.")
worldmap_addDesc("the_sewer", "de", "Der Kanal",
    "Durch die alten Kanäle hinab zu einem Abfluss, der nur zwei schluckt.")
worldmap_addDesc("crab_friend", "en", "A Strong Friend",
    "The crab is small but moves steel. Switch to it with the space bar.")
worldmap_addDesc("crab_friend", "cs", "Silný kamarád",
    "Krab je malý, ale pohne ocelí. Přepni na něj mezerníkem.")
worldmap_addDesc("crab_friend", "de", "Ein starker Freund",
    "Die Krabbe ist klein, schiebt aber Stahl. Wechsle mit der Leertaste zu ihr.")
worldmap_addDesc("crab_sides", "en", "The Right Side",
    "Two steel blocks, two pockets: the crab must push each one towards its own pocket.")
worldmap_addDesc("crab_sides", "cs", "Ze správné strany",
    "Dva kusy oceli, dva důlky: krab strčí každý ze správné strany.")
worldmap_addDesc("crab_sides", "de", "Von der richtigen Seite",
    "Zwei Stahlblöcke, zwei Mulden: die Krabbe schiebt jeden von der richtigen Seite.")
worldmap_addDesc("crab_tunnels", "en", "The Crab's Tunnels",
    "Three steel blocks in the small fish's way, and a tunnel round each of them.")
worldmap_addDesc("crab_tunnels", "cs", "Krabí tunely",
    "Tři kusy oceli v cestě malé rybě a ke každému tunel kolem.")
worldmap_addDesc("crab_tunnels", "de", "Die Krabbentunnel",
    "Drei Stahlblöcke im Weg des kleinen Fisches, und zu jedem ein Tunnel außen herum.")
worldmap_addDesc("homecoming", "en", "Home",
    "The way home is open.")
worldmap_addDesc("homecoming", "cs", "Domů",
    "Cesta domů je volná.")
worldmap_addDesc("homecoming", "de", "Nach Hause",
    "Der Weg nach Hause ist frei.")

worldmap_addDesc("first_pearl", "en", "The First Pearl",
    "Push the crate from under the pearl and carry it up on your back.")
worldmap_addDesc("first_pearl", "cs", "První perla",
    "Odstrč bednu zpod perly a vynes ji nahoru na zádech.")
worldmap_addDesc("first_pearl", "de", "Die erste Perle",
    "Schieb die Kiste unter der Perle weg und trag sie auf dem Rücken hinauf.")
worldmap_addDesc("steel_cradle", "en", "The Steel Cradle",
    "One pearl lies on a crate, one on steel: each fish carries one up.")
worldmap_addDesc("steel_cradle", "cs", "Ocelová kolébka",
    "Jedna perla leží na bedně, druhá na oceli: každá ryba vynese jednu.")
worldmap_addDesc("steel_cradle", "de", "Die Stahlwiege",
    "Eine Perle liegt auf einer Kiste, eine auf Stahl: jeder Fisch trägt eine hinauf.")
worldmap_addDesc("crate_hat", "en", "A Crate for a Hat",
    "A crate sits on the small fish's pearl, and it will not fit through the roof.")
worldmap_addDesc("crate_hat", "cs", "Bedna místo klobouku",
    "Na perle malé ryby sedí bedna a stropem neprojde.")
worldmap_addDesc("crate_hat", "de", "Eine Kiste als Hut",
    "Auf der Perle des kleinen Fisches sitzt eine Kiste, und die passt nicht durchs Dach.")
worldmap_addDesc("pearl_shafts", "en", "Two Shafts",
    "Two pearls, one small back: carry them up one at a time.")
worldmap_addDesc("pearl_shafts", "cs", "Dvě šachty",
    "Dvě perly, jedna malá záda: vynes je jednu po druhé.")
worldmap_addDesc("pearl_shafts", "de", "Zwei Schächte",
    "Zwei Perlen, ein kleiner Rücken: trag sie eine nach der anderen hinauf.")
worldmap_addDesc("pearl_harvest", "en", "The Pearl Harvest",
    "Three pearls, three shafts: the small fish alone, while the big one is stuck.")
worldmap_addDesc("pearl_harvest", "cs", "Perlová sklizeň",
    "Tři perly, tři šachty: malá ryba sama, velká uvízla ve škvíře.")
worldmap_addDesc("pearl_harvest", "de", "Die Perlenernte",
    "Drei Perlen, drei Schächte: der kleine Fisch allein, der große steckt fest.")

node_bestSolution("first_steps", 12, "Tidepool")
node_bestSolution("narrow_ways", 16, "Tidepool")
node_bestSolution("steel_gate", 26, "Tidepool")
node_bestSolution("falling_danger", 25, "Tidepool")
node_bestSolution("heavy_rain", 26, "Tidepool")
node_bestSolution("wobbly_tower", 27, "Tidepool")
node_bestSolution("steel_floors", 60, "Tidepool")
node_bestSolution("landslide", 128, "Tidepool")
node_bestSolution("crate_stairs", 43, "Tidepool")
node_bestSolution("crate_chute", 81, "Tidepool")
node_bestSolution("deep_descent", 84, "Tidepool")
node_bestSolution("abyss", 162, "Tidepool")
node_bestSolution("anchor_chain", 39, "Tidepool")
node_bestSolution("amphora", 72, "Tidepool")
node_bestSolution("great_wreck", 157, "Tidepool")
node_bestSolution("snail_friend", 14, "Tidepool")
node_bestSolution("snail_shaft", 30, "Tidepool")
node_bestSolution("last_reef", 42, "Tidepool")
node_bestSolution("outlet_pipe", 11, "Tidepool")
node_bestSolution("full_drain", 19, "Tidepool")
node_bestSolution("outlet_plug", 41, "Tidepool")
node_bestSolution("the_sewer", 125, "Tidepool")
node_bestSolution("crab_friend", 42, "Tidepool")
node_bestSolution("crab_sides", 57, "Tidepool")
node_bestSolution("crab_tunnels", 69, "Tidepool")
node_bestSolution("first_pearl", 11, "Tidepool")
node_bestSolution("steel_cradle", 21, "Tidepool")
node_bestSolution("crate_hat", 39, "Tidepool")
node_bestSolution("pearl_shafts", 79, "Tidepool")
node_bestSolution("pearl_harvest", 130, "Tidepool")
