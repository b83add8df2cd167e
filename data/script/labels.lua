-- Texts of the menus, the help screen and the pedometer, in English, Czech
-- and German.  label_text(name, lang, text) stores one translation; a
-- language without its own text falls back to English.
--
-- The pedometer formats its comparison texts with the best known solution:
-- "%1" becomes its number of moves, "%2" its author.  "solver_better" is
-- also shown when no best solution is known, so it names neither.

local function label(name, en, cs, de)
    label_text(name, "en", en)
    label_text(name, "cs", cs)
    label_text(name, "de", de)
end

-- Tips of the options menu rows, shown in its status line.  A flag adds
-- " - " and its language code to the tip of its row.
label("menu_sound", "Sound volume", "Hlasitost zvuků", "Lautstärke der Geräusche")
label("menu_music", "Music volume", "Hlasitost hudby", "Lautstärke der Musik")
label("menu_lang", "Language", "Jazyk", "Sprache")
label("menu_speech", "Speech", "Řeč", "Sprachausgabe")
label("menu_subtitles", "Subtitles", "Titulky", "Untertitel")
label("menu_back", "Back", "Zpět", "Zurück")
label("menu_motion", "Reduced motion", "Méně pohybu", "Weniger Bewegung")
label("menu_subtitle_size", "Subtitle size", "Velikost titulků", "Größe der Untertitel")
label("menu_keys", "Keys", "Klávesy", "Tasten")
label("menu_scale", "Window size", "Velikost okna", "Fenstergröße")

-- The keys page of the options menu.  "%1" is a key or an action, "%2" the
-- action that holds a key.
label("keys_title", "Keys", "Klávesy", "Tasten")
label("keys_usage", "Return: change, Del: default, Esc: back",
    "Enter: změnit, Del: výchozí, Esc: zpět",
    "Return: ändern, Entf: Standard, Esc: zurück")
label("keys_press", "Press the new key: %1 (Esc: cancel)",
    "Stiskni novou klávesu: %1 (Esc: zrušit)",
    "Neue Taste drücken: %1 (Esc: abbrechen)")
label("keys_taken", "%1 is taken: %2", "%1 už má: %2", "%1 ist belegt: %2")
label("keys_reserved", "%1 cannot be used", "%1 nelze použít", "%1 geht nicht")
label("keys_up", "Fish up", "Ryba nahoru", "Fisch hoch")
label("keys_down", "Fish down", "Ryba dolů", "Fisch runter")
label("keys_left", "Fish left", "Ryba vlevo", "Fisch links")
label("keys_right", "Fish right", "Ryba vpravo", "Fisch rechts")
label("keys_small_up", "Small fish up", "Malá ryba nahoru", "Kleiner Fisch hoch")
label("keys_small_down", "Small fish down", "Malá ryba dolů", "Kleiner Fisch runter")
label("keys_small_left", "Small fish left", "Malá ryba vlevo", "Kleiner Fisch links")
label("keys_small_right", "Small fish right", "Malá ryba vpravo", "Kleiner Fisch rechts")
label("keys_big_up", "Big fish up", "Velká ryba nahoru", "Großer Fisch hoch")
label("keys_big_down", "Big fish down", "Velká ryba dolů", "Großer Fisch runter")
label("keys_big_left", "Big fish left", "Velká ryba vlevo", "Großer Fisch links")
label("keys_big_right", "Big fish right", "Velká ryba vpravo", "Großer Fisch rechts")
label("keys_switch", "Switch fish", "Přepnout rybu", "Fisch wechseln")
label("keys_save", "Save", "Uložit", "Speichern")
label("keys_load", "Load", "Nahrát", "Laden")
label("keys_restart", "Restart", "Znovu od začátku", "Neu beginnen")
label("keys_undo", "Undo", "Zpět", "Zurück")
label("keys_redo", "Redo", "Znovu", "Wiederholen")
label("keys_steps", "Moves", "Tahy", "Züge")
label("keys_hint", "Hint", "Nápověda", "Tipp")
label("keys_subtitles", "Subtitles", "Titulky", "Untertitel")
label("keys_help", "Help", "Pomoc", "Hilfe")
label("keys_options", "Options", "Volby", "Optionen")

-- The pedometer, under the name of an already solved level.
label("solver_better",
    "No shorter solution is known.\nWell done!",
    "Kratší řešení neznáme.\nVýborně!",
    "Eine kürzere Lösung ist nicht bekannt.\nGut gemacht!")
label("solver_equals",
    "Your solution is as short as the best known one:\n%1 moves by %2.",
    "Tvé řešení je stejně krátké jako nejlepší známé:\n%1 tahů, autor %2.",
    "Deine Lösung ist so kurz wie die beste bekannte:\n%1 Züge von %2.")
label("solver_worse",
    "The best known solution takes only %1 moves (%2).\nCan you do better?",
    "Nejlepší známé řešení má jen %1 tahů (%2).\nZvládneš to lépe?",
    "Die beste bekannte Lösung braucht nur %1 Züge (%2).\nSchaffst du es besser?")

-- The help screen (F1 in a level), one centred line per row; short lines
-- keep it inside the smallest rooms.  A word in braces, such as {switch},
-- is replaced by the keys in force of that action of the key map.
label("help",
    "{up} {down} {left} {right}: active fish\n" ..
    "{switch}: switch fish, click: choose one\n" ..
    "{small_up} {small_left} {small_down} {small_right}: small fish, " ..
    "{big_up} {big_left} {big_down} {big_right}: big fish\n" ..
    "{undo}: undo\n" ..
    "{redo}: redo\n" ..
    "{restart}: restart the level\n" ..
    "{save}: save, {load}: load, {steps}: moves\n" ..
    "{hint}: a hint from here\n" ..
    "{subtitles}: subtitles, {options}: options\n" ..
    "F11: full screen, Shift: faster\n" ..
    "Esc: leave the level\n" ..
    "Press any key",
    "{up} {down} {left} {right}: vybraná ryba\n" ..
    "{switch}: přepnutí, klik: výběr ryby\n" ..
    "{small_up} {small_left} {small_down} {small_right}: malá ryba, " ..
    "{big_up} {big_left} {big_down} {big_right}: velká\n" ..
    "{undo}: zpět\n" ..
    "{redo}: znovu\n" ..
    "{restart}: hrát od začátku\n" ..
    "{save}: uložit, {load}: nahrát, {steps}: tahy\n" ..
    "{hint}: nápověda odsud\n" ..
    "{subtitles}: titulky, {options}: volby\n" ..
    "F11: celá obrazovka, Shift: rychleji\n" ..
    "Esc: opustit úroveň\n" ..
    "Stiskni libovolnou klávesu",
    "{up} {down} {left} {right}: aktiver Fisch\n" ..
    "{switch}: Fisch wechseln, Klick: wählen\n" ..
    "{small_up} {small_left} {small_down} {small_right}: klein, " ..
    "{big_up} {big_left} {big_down} {big_right}: großer Fisch\n" ..
    "{undo}: zurück\n" ..
    "{redo}: wiederholen\n" ..
    "{restart}: Level neu beginnen\n" ..
    "{save}: speichern, {load}: laden, {steps}: Züge\n" ..
    "{hint}: ein Hinweis von hier\n" ..
    "{subtitles}: Untertitel, {options}: Optionen\n" ..
    "F11: Vollbild, Shift: schneller\n" ..
    "Esc: Level verlassen\n" ..
    "Beliebige Taste drücken")

-- The help screen of the world map (F1 there), with the legend of its
-- nodes: each kind has its own shape as well as its own colour.
label("help_map",
    "Ring: a level to play\n" ..
    "Star: a solved level\n" ..
    "Dark socket: not open yet\n" ..
    "Square frame: the chosen level\n" ..
    "Tab: next level, Return: play it\n" ..
    "{options}: options, Esc: quit\n" ..
    "Press any key",
    "Kroužek: úroveň ke hraní\n" ..
    "Hvězda: vyřešená úroveň\n" ..
    "Tmavé lůžko: zatím zavřená\n" ..
    "Čtverec: vybraná úroveň\n" ..
    "Tab: další úroveň, Enter: hrát\n" ..
    "{options}: volby, Esc: konec\n" ..
    "Stiskni libovolnou klávesu",
    "Ring: ein Level zum Spielen\n" ..
    "Stern: ein gelöstes Level\n" ..
    "Dunkle Fassung: noch zu\n" ..
    "Quadrat: das gewählte Level\n" ..
    "Tab: nächstes Level, Return: spielen\n" ..
    "{options}: Optionen, Esc: Ende\n" ..
    "Beliebige Taste drücken")

-- Notices over a level.  Short lines: the notice shrinks its font to fit
-- the room, and the smallest rooms are 240 pixels wide.
label("level_fish_dead",
    "A fish has died.\n" ..
    "{restart}: start again\n" ..
    "{undo}: undo the last move",
    "Ryba zahynula.\n" ..
    "{restart}: hrát od začátku\n" ..
    "{undo}: vrátit poslední tah",
    "Ein Fisch ist gestorben.\n" ..
    "{restart}: neu beginnen\n" ..
    "{undo}: letzten Zug zurücknehmen")
label("level_load_failed",
    "The saved game cannot be loaded.",
    "Uloženou hru nelze nahrát.",
    "Der Spielstand kann nicht geladen werden.")
label("level_cannot_start",
    "This level cannot be started.",
    "Tuto úroveň nelze spustit.",
    "Dieses Level kann nicht gestartet werden.")

-- The hint key in a level: the line over the room while the fish think and
-- then their answer.  "%1" is the number of moves.
label("hint_searching", "The fish are thinking...", "Ryby přemýšlejí...", "Die Fische denken nach...")
label("hint_moves", "%1 moves to go", "Zbývá tahů: %1", "Noch %1 Züge")
label("hint_undo", "No way out from here - undo %1 moves", "Odtud cesta nevede - vrať zpět tahů: %1",
    "Von hier gibt es keinen Ausweg - %1 Züge zurücknehmen")
label("hint_lost", "No way out from here", "Odtud cesta nevede", "Von hier gibt es keinen Ausweg")
label("hint_far", "Too far to see from here", "Tak daleko odsud nedohlédneme", "Von hier ist das zu weit zu sehen")
-- The pedometer, under the comparison, when hints helped the stored solution.
label("solver_hints", "Hints used: %1", "Použité nápovědy: %1", "Benutzte Hinweise: %1")
