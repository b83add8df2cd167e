-- Texts of the menus, the help screen and the pedometer, in English and
-- Czech.  label_text(name, lang, text) stores one translation; a language
-- without its own text falls back to English.
--
-- The pedometer formats its comparison texts with the best known solution:
-- "%1" becomes its number of moves, "%2" its author.  "solver_better" is
-- also shown when no best solution is known, so it names neither.

local function label(name, en, cs)
    label_text(name, "en", en)
    label_text(name, "cs", cs)
end

-- Tips of the options menu rows, shown in its status line.  A flag adds
-- " - " and its language code to the tip of its row.
label("menu_sound", "Sound volume", "Hlasitost zvuků")
label("menu_music", "Music volume", "Hlasitost hudby")
label("menu_lang", "Language", "Jazyk")
label("menu_speech", "Speech", "Řeč")
label("menu_subtitles", "Subtitles", "Titulky")
label("menu_back", "Back", "Zpět")
label("menu_motion", "Reduced motion", "Méně pohybu")
label("menu_subtitle_size", "Subtitle size", "Velikost titulků")
label("menu_keys", "Keys", "Klávesy")

-- The keys page of the options menu.  "%1" is a key or an action, "%2" the
-- action that holds a key.
label("keys_title", "Keys", "Klávesy")
label("keys_usage", "Return: change, Del: default, Esc: back",
    "Enter: změnit, Del: výchozí, Esc: zpět")
label("keys_press", "Press the new key: %1 (Esc: cancel)",
    "Stiskni novou klávesu: %1 (Esc: zrušit)")
label("keys_taken", "%1 is taken: %2", "%1 už má: %2")
label("keys_reserved", "%1 cannot be used", "%1 nelze použít")
label("keys_up", "Fish up", "Ryba nahoru")
label("keys_down", "Fish down", "Ryba dolů")
label("keys_left", "Fish left", "Ryba vlevo")
label("keys_right", "Fish right", "Ryba vpravo")
label("keys_small_up", "Small fish up", "Malá ryba nahoru")
label("keys_small_down", "Small fish down", "Malá ryba dolů")
label("keys_small_left", "Small fish left", "Malá ryba vlevo")
label("keys_small_right", "Small fish right", "Malá ryba vpravo")
label("keys_big_up", "Big fish up", "Velká ryba nahoru")
label("keys_big_down", "Big fish down", "Velká ryba dolů")
label("keys_big_left", "Big fish left", "Velká ryba vlevo")
label("keys_big_right", "Big fish right", "Velká ryba vpravo")
label("keys_switch", "Switch fish", "Přepnout rybu")
label("keys_save", "Save", "Uložit")
label("keys_load", "Load", "Nahrát")
label("keys_restart", "Restart", "Znovu od začátku")
label("keys_undo", "Undo", "Zpět")
label("keys_redo", "Redo", "Znovu")
label("keys_steps", "Moves", "Tahy")
label("keys_hint", "Hint", "Nápověda")
label("keys_subtitles", "Subtitles", "Titulky")
label("keys_help", "Help", "Pomoc")
label("keys_options", "Options", "Volby")

-- The pedometer, under the name of an already solved level.
label("solver_better",
    "No shorter solution is known.\nWell done!",
    "Kratší řešení neznáme.\nVýborně!")
label("solver_equals",
    "Your solution is as short as the best known one:\n%1 moves by %2.",
    "Tvé řešení je stejně krátké jako nejlepší známé:\n%1 tahů, autor %2.")
label("solver_worse",
    "The best known solution takes only %1 moves (%2).\nCan you do better?",
    "Nejlepší známé řešení má jen %1 tahů (%2).\nZvládneš to lépe?")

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
    "{subtitles}: titulky, {options}: volby\n" ..
    "F11: celá obrazovka, Shift: rychleji\n" ..
    "Esc: opustit úroveň\n" ..
    "Stiskni libovolnou klávesu")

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
    "Stiskni libovolnou klávesu")

-- Notices over a level.  Short lines: the notice shrinks its font to fit
-- the room, and the smallest rooms are 240 pixels wide.
label("level_fish_dead",
    "A fish has died.\n" ..
    "{restart}: start again\n" ..
    "{undo}: undo the last move",
    "Ryba zahynula.\n" ..
    "{restart}: hrát od začátku\n" ..
    "{undo}: vrátit poslední tah")
label("level_load_failed",
    "The saved game cannot be loaded.",
    "Uloženou hru nelze nahrát.")
label("level_cannot_start",
    "This level cannot be started.",
    "Tuto úroveň nelze spustit.")
