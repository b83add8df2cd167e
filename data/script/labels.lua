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
-- keep it inside the smallest rooms.
label("help",
    "Arrows: move the active fish\n" ..
    "Space: switch fish, click: choose one\n" ..
    "I J K L: small fish, W A S D: big fish\n" ..
    "Minus: undo, plus: redo\n" ..
    "Backspace: restart the level\n" ..
    "F2: save, F3: load, F5: moves\n" ..
    "H: a hint from here\n" ..
    "F6: subtitles, F10: options\n" ..
    "F11: full screen, Shift: faster\n" ..
    "Esc: leave the level\n" ..
    "Press any key",
    "Šipky: pohyb vybrané ryby\n" ..
    "Mezerník: přepnutí, klik: výběr ryby\n" ..
    "I J K L: malá ryba, W A S D: velká\n" ..
    "Minus: zpět, plus: znovu\n" ..
    "Backspace: hrát od začátku\n" ..
    "F2: uložit, F3: nahrát, F5: tahy\n" ..
    "H: nápověda odsud\n" ..
    "F6: titulky, F10: volby\n" ..
    "F11: celá obrazovka, Shift: rychleji\n" ..
    "Esc: opustit úroveň\n" ..
    "Stiskni libovolnou klávesu",
    "Pfeile: aktiven Fisch bewegen\n" ..
    "Leertaste, Klick: Fisch wechseln\n" ..
    "I J K L: klein, W A S D: großer Fisch\n" ..
    "Minus: zurück, Plus: wiederholen\n" ..
    "Backspace: Level neu beginnen\n" ..
    "F2: speichern, F3: laden, F5: Züge\n" ..
    "H: ein Hinweis von hier\n" ..
    "F6: Untertitel, F10: Optionen\n" ..
    "F11: Vollbild, Shift: schneller\n" ..
    "Esc: Level verlassen\n" ..
    "Beliebige Taste drücken")

-- Notices over a level.  Short lines: the notice shrinks its font to fit
-- the room, and the smallest rooms are 240 pixels wide.
label("level_fish_dead",
    "A fish has died.\n" ..
    "Backspace: start again\n" ..
    "Minus: undo the last move",
    "Ryba zahynula.\n" ..
    "Backspace: hrát od začátku\n" ..
    "Minus: vrátit poslední tah",
    "Ein Fisch ist gestorben.\n" ..
    "Backspace: neu beginnen\n" ..
    "Minus: letzten Zug zurücknehmen")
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
