-- Helpers of the demo scripts (the intro and the posters of solved levels).
-- A demo only plans: each helper appends one step to the plan, and the demo
-- ends when the plan is empty.  The fish are actors 0 (small) and 1 (big);
-- their subtitle colours are the ones the levels use.

demo = {}

local actors = { small = 0, big = 1 }

-- The fish speak with the markers of the levels: a ring and a disc.
dialog_addFont("small", 255, 197, 102, "\226\151\139 ")
dialog_addFont("big", 162, 244, 255, "\226\151\143 ")

--- Shows the first picture at once, before anything is drawn, so that the
--- screen takes the picture's size from the first frame on.
function demo.start(picture)
    demo_display(picture, 0, 0)
end

--- Plans a change of picture.
function demo.show(picture)
    game_planAction(function(count)
        demo_display(picture, 0, 0)
        return true
    end)
end

--- Defines one spoken line: line.name, line.who ("small" or "big"), per
--- language code its text (en = "...", cs = "...", de = "...") and
--- line.sound, the common start of the speech files, which end in
--- "__LANG.ogg". tools/dialog_lines.py finds the lines for the speech
--- generator by these fields.
function demo.line(line)
    for lang, text in pairs(line) do
        if lang ~= "name" and lang ~= "who" and lang ~= "sound" then
            dialog_addDialog(line.name, lang, line.sound .. "__" .. lang .. ".ogg", line.who, text)
        end
    end
end

--- Plans a spoken line; the plan goes on when the fish has finished it.
function demo.talk(who, name)
    local actor = actors[who]
    game_planAction(function(count)
        if count == 0 then
            model_talk(actor, name, 75, 0, true)
            return false
        end
        return not model_isTalking(actor)
    end)
end

--- Plans a pause of the given number of cycles.
function demo.pause(cycles)
    game_planAction(function(count)
        return count >= cycles
    end)
end

--- Plans a story told in slides, as the intro, the ending and the posters
--- tell theirs. `story` is a list of slides, each {picture = ..., lines =
--- {line, ...}} with its lines written as demo.line takes them; the lines
--- are defined here and spoken in turn over their slide. The first picture
--- shows at once and stays `first` cycles (10 if not given) before anyone
--- speaks; every later picture comes `between` cycles (5) after the last
--- line before it and stays as long before its own first line; after the
--- last line the plan waits `last` cycles (5).
function demo.slides(story)
    local between = story.between or 5
    for index, slide in ipairs(story) do
        if index == 1 then
            demo.start(slide.picture)
            demo.pause(story.first or 10)
        else
            demo.show(slide.picture)
            demo.pause(between)
        end
        for _, line in ipairs(slide.lines or {}) do
            demo.line(line)
            demo.talk(line.who, line.name)
        end
        if index < #story then
            demo.pause(between)
        end
    end
    demo.pause(story.last or between)
end
