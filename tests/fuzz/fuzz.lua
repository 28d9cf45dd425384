-- The calls of morrowgate-fuzz (see main.cpp). It takes every function of
-- the API listing (modules, classes, globals) and calls each with random
-- arguments, in both forms: as a method of an object
-- (object:name(...)) and through its class table (Class.name(first, ...)),
-- where the first argument may be the class table, an object or any value.
-- Results that are objects join the pool the arguments come from. Sets
-- fuzz.batch, which main.cpp calls between frames.
local options = ...
local fuzz = fuzz
-- Random calls give the compiler nothing to gain; its code-page changes cost much.
jit.off()
fuzz.findings = 0
-- print goes to the engine's log; the fuzzer reports on standard output.
local function report(text)
    io.stdout:write(text, "\n")
    io.stdout:flush()
end

-- Functions never called at random: they end the run, block, or do by design
-- what no host can make safe. The objects the fuzzer keeps it retains and
-- releases itself.
local skipped = {
    ["mg.Director.endToLua"] = "ends the run",
    ["mg.Director.popScene"] = "ends the run when one scene is left",
    ["mg.Director.popToSceneStackLevel"] = "level 0 ends the run",
    ["mg.Console.wait"] = "sleeps for the seconds given, by design",
    ["mg.Ref.retain"] = "a retain without its release leaks the object",
    ["mg.Ref.release"] = "a release the script does not own frees an object that others hold",
    ["tolua.takeownership"] = "hands an engine object to Lua's collector, which deletes it while the engine holds it",
    ["tolua.cast"] = "casts without a class check, by design: calls on the result reach the engine as that class",
}

-- ---- random numbers: xorshift32, from the seed only ----
local bit = require("bit")
local state = bit.tobit(options.seed * 2654435761 % 4294967296)
if state == 0 then state = 1 end
local function random(n)
    state = bit.bxor(state, bit.lshift(state, 13))
    state = bit.bxor(state, bit.rshift(state, 17))
    state = bit.bxor(state, bit.lshift(state, 5))
    return state % n + 1
end
local function chance(p) return random(1000) <= p * 1000 end
local function pick(list) return list[random(#list)] end

local function sortedKeys(t)
    local keys = {}
    for k in pairs(t) do
        if type(k) == "string" then keys[#keys + 1] = k end
    end
    table.sort(keys)
    return keys
end

-- ---- the surface: the functions of the API listing ----
local registry = debug.getregistry()
local classes, classByTable = {}, {}  -- {name, table}
local entries = {}                      -- every function: {owner, name, fn, class, label}
local skip = {}                         -- skipped function values

local function isClass(t) return type(t) == "table" and type(registry[t]) == "string" and registry[registry[t]] == t end

-- "mg.AABB..set" names the key ".set" of mg.AABB (a class's field functions).
local function resolve(path)
    local t = _G
    for part in path:gsub("%.%.", ".\1"):gmatch("[^.]+") do
        if type(t) ~= "table" then return nil end
        t = rawget(t, (part:gsub("^\1", ".")))
    end
    return t
end

local seenEntry = {}
for _, path in ipairs(options.functions) do
    local ownerPath, name = path:match("^(.*)%.([^.]+)$")
    local owner = ownerPath and resolve(ownerPath) or _G
    local fn = type(owner) == "table" and rawget(owner, name or path)
    if type(fn) == "function" and not (seenEntry[owner] and seenEntry[owner][fn]) then
        seenEntry[owner] = seenEntry[owner] or {}
        seenEntry[owner][fn] = true
        local class = classByTable[owner]
        if not class and isClass(owner) then
            class = {name = registry[owner], table = owner}
            classByTable[owner] = class
            classes[#classes + 1] = class
        end
        entries[#entries + 1] = {owner = class and class.name or ownerPath or "_G", name = name or path, fn = fn,
                                 class = class}
    end
end
table.sort(classes, function(a, b) return a.name < b.name end)
for _, e in ipairs(entries) do
    e.label = e.owner .. "." .. e.name
    if skipped[e.label] then skip[e.fn] = true end
end
local classEntries, moduleEntries = {}, {}
for _, e in ipairs(entries) do
    if e.class then classEntries[#classEntries + 1] = e else moduleEntries[#moduleEntries + 1] = e end
end

-- The functions of objects of a Lua type: its class's and its bases', by name.
local methodsOf = {}
local function methods(typeName)
    local list = methodsOf[typeName]
    if list then return list end
    list = {}
    local seen = {}
    local t = registry[typeName]
    while type(t) == "table" do
        for _, fname in ipairs(sortedKeys(t)) do
            local f = rawget(t, fname)
            if type(f) == "function" and not fname:find("^[_.]") and not seen[fname] then
                seen[fname] = true
                local owner = registry[t] or typeName
                list[#list + 1] = {owner = owner, name = fname, fn = f, label = owner .. "." .. fname}
            end
        end
        t = getmetatable(t)
    end
    methodsOf[typeName] = list
    return list
end

-- ---- the pool of objects ----
-- The live objects met so far, also listed per Lua type (types in the order
-- they came, so that a seed always gives the same run).
local pool, slotOf, dead = {}, {}, {}
local byType, typeNames, typeOf, placeInType = {}, {}, {}, {}
local kept, keptCount = {}, 0
local POOL_SIZE, KEPT_SIZE, DEAD_SIZE = 400, 120, 40

local refRetain, refRelease = mg.Ref.retain, mg.Ref.release
local function alive(o) return type(o) == "userdata" and not tolua.isnull(o) end

-- Whether objects of type typ are of type (or a subtype of) typeName.
local kindCache = {}
local function isKind(typ, typeName)
    local known = kindCache[typ]
    if not known then
        known = {}
        kindCache[typ] = known
    end
    local answer = known[typeName]
    if answer == nil then
        answer = false
        local t = registry[typ]
        while type(t) == "table" do
            if registry[t] == typeName then answer = true break end
            t = getmetatable(t)
        end
        known[typeName] = answer
    end
    return answer
end

local function forget(o)
    local slot = placeInType[o]
    if slot then
        local list = byType[typeOf[o]]
        local last = list[#list]
        list[slot], placeInType[last] = last, slot
        list[#list] = nil
        placeInType[o], typeOf[o] = nil, nil
    end
    slotOf[o] = nil
    if kept[o] then
        kept[o] = nil
        keptCount = keptCount - 1
        if alive(o) then refRelease(o) end
    end
end

local function addObject(o)
    if slotOf[o] or not alive(o) then return end
    local slot = #pool + 1
    if slot > POOL_SIZE then
        slot = random(POOL_SIZE)
        forget(pool[slot])
    end
    pool[slot], slotOf[o] = o, slot
    local typ = tolua.type(o)
    local list = byType[typ]
    if not list then
        list = {}
        byType[typ] = list
        typeNames[#typeNames + 1] = typ
    end
    list[#list + 1] = o
    placeInType[o], typeOf[o] = #list, typ
    -- Some objects live on across frames: retained now, released when they leave the pool.
    -- By the class, not by the object's fields: a peer table may hold others under these names.
    if keptCount < KEPT_SIZE and isKind(typ, "mg.Ref") and chance(0.3) and pcall(refRetain, o) then
        kept[o], keptCount = true, keptCount + 1
    end
end

-- Moves objects that are gone from the pool to the dead ones.
local function sweep()
    local i = 1
    while i <= #pool do
        local o = pool[i]
        if alive(o) then
            i = i + 1
        else
            forget(o)
            if #dead < DEAD_SIZE then dead[#dead + 1] = o else dead[random(DEAD_SIZE)] = o end
            local last = pool[#pool]
            pool[#pool] = nil
            if i <= #pool then pool[i], slotOf[last] = last, i end
        end
    end
end

-- A live object of the pool, of a type (or a subtype) when one is named.
local function objectOf(typeName)
    local list = pool
    if typeName then
        local types = {}
        for _, typ in ipairs(typeNames) do
            if #byType[typ] > 0 and isKind(typ, typeName) then types[#types + 1] = typ end
        end
        if #types == 0 then return nil end
        list = byType[pick(types)]
    end
    for _ = 1, 4 do
        local o = list[random(#list)]
        if alive(o) then return o end
    end
    return nil
end

-- ---- argument values ----
local numbers = {0, -1, 0 / 0, 1 / 0, -1 / 0, 2 ^ 31, -2 ^ 63, 1e308, 1, 2, 3, 0.5, 10, 100, 255, 1e-7, -0.25, 4096}
local long = ("long string "):rep(8192)
-- Relative names only: file functions meet them too.
local strings = {"", long, "zero\0byte", "%s%d%n%x%p%%", "name", "mg.Node", "Node", "1", "a/b/c.png"}
local depth = 0

local function deepTable()
    local t = {}
    for _ = 1, 300 do t = {t, x = 1, y = 2} end
    return t
end
local loop = {}
loop[1], loop.x, loop.y, loop.width = loop, loop, loop, loop

local tables = {
    function() return {} end,
    function() return {x = random(100), y = random(100)} end,
    function() return {x = pick(numbers), y = pick(numbers), z = pick(numbers)} end,
    function() return {width = random(64) - 1, height = random(64) - 1} end,
    function() return {width = pick(numbers), height = pick(numbers)} end,
    function() return {r = random(256) - 1, g = random(256) - 1, b = random(256) - 1, a = random(256) - 1} end,
    function() return {x = random(50), y = random(50), width = random(50), height = random(50)} end,
    function() return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16} end,
    function() return {pick(strings), pick(strings)} end,
    function() return {objectOf(), objectOf(), objectOf()} end,
    function() return {key = pick(numbers), name = pick(strings), [1] = pick(numbers)} end,
    function() return loop end,
    deepTable,
}

local randomCall  -- defined below
local functions = {
    function() end,
    function() error("from a callback") end,
    function() return true end,
    function(...) return select("#", ...) end,
    -- Calls back into the surface from inside the engine.
    function()
        if depth < 2 then randomCall(true) end
        return chance(0.5)
    end,
}

local kinds = {"nil", "number", "number", "number", "string", "boolean", "table", "table", "function",
               "object", "object", "object", "dead", "class"}

-- The first value of the call being made: an object may meet itself as an argument.
local currentFirst

-- A value of a kind; "object" may name a type: "object:mg.Node".
local function valueOf(kind)
    if kind == "nil" then return nil
    elseif kind == "number" then
        if chance(0.5) then return pick(numbers) end
        return chance(0.5) and random(20) - 1 or (random(2000) - 1000) / 7
    elseif kind == "string" then return pick(strings)
    elseif kind == "boolean" then return chance(0.5)
    elseif kind == "table" then return pick(tables)()
    elseif kind == "function" then return pick(functions)
    elseif kind == "dead" then return #dead > 0 and pick(dead) or nil
    elseif kind == "class" then return pick(classes).table
    end
    local typeName = kind:match("^object:(.*)")
    if type(currentFirst) == "userdata" and chance(0.15) and
        (not typeName or alive(currentFirst) and tolua.iskindof(currentFirst, typeName)) then
        return currentFirst
    end
    return objectOf(typeName)
end

local function kindOf(v)
    local t = type(v)
    if t == "userdata" then
        if not alive(v) then return "dead" end
        return "object:" .. tolua.type(v)
    elseif t == "table" then
        return isClass(v) and "class" or "table"
    end
    return t
end

-- What calls teach: the argument count that a function expects, the kind
-- its readers want at a position (from their reports in the log), and
-- argument kinds that it accepted.
local expects, wants, accepted = {}, {}, {}
local kindOfType = {number = "number", string = "string", boolean = "boolean", table = "table",
                    ["function"] = "function", LUA_FUNCTION = "function"}

local function arguments(fn)
    local kindsUsed = {}
    local good = accepted[fn]
    if good and chance(0.5) then
        local sig = pick(good)
        for i = 1, sig.n do kindsUsed[i] = sig[i] end
        return kindsUsed, sig.n
    end
    local n = expects[fn]
    if not n or chance(0.3) then n = random(5) - 1 end
    local want = wants[fn] or {}
    for i = 1, n do kindsUsed[i] = want[i] and chance(0.8) and want[i] or pick(kinds) end
    return kindsUsed, n
end

local function learn(fn, ok, err, kindsUsed, n, shift, nested)
    if ok then
        local good = accepted[fn] or {}
        accepted[fn] = good
        if #good < 8 then
            local sig = {n = n}
            for i = 1, n do sig[i] = kindsUsed[i] end
            good[#good + 1] = sig
        end
    elseif type(err) == "string" then
        local expected = err:match("wrong number of arguments: %-?%d+, was expecting (%d+)")
        if expected then expects[fn] = tonumber(expected) end
    end
    if not ok and not nested then
        for _, line in ipairs(fuzz.log()) do
            for index, typeName in line:gmatch("argument #(%d+) is '[^']*'; '([^']*)' expected") do
                local position = tonumber(index) - shift
                if position >= 1 then
                    local want = wants[fn] or {}
                    wants[fn] = want
                    want[position] = kindOfType[typeName] or (registry[typeName] and "object:" .. typeName) or nil
                end
            end
        end
    end
end

local function collect(results, count)
    for i = 1, math.min(count, 4) do
        local r = results[i]
        if type(r) == "userdata" then
            addObject(r)
        elseif type(r) == "table" and not isClass(r) then
            for j = 1, math.min(#r, 3) do
                if type(r[j]) == "userdata" then addObject(r[j]) end
            end
        end
    end
end

-- ---- calls ----
local calls, errors, called, succeeded = 0, 0, {}, {}
local slow = options.slow

local function describe(args, n)
    local parts = {}
    for i = 1, n do
        local k = kindOf(args[i])
        if k == "number" or k == "boolean" then k = tostring(args[i]) end
        if k == "string" then k = ("%q"):format(#args[i] > 20 and args[i]:sub(1, 20) .. "..." or args[i]) end
        parts[i] = k
    end
    return table.concat(parts, ", ")
end

-- Calls fn with the first value (when hasFirst) and arguments for it.
local function call(form, entry, fn, hasFirst, first, nested)
    if skip[fn] then return end
    local kindsUsed, n = arguments(fn)
    local shift = hasFirst and 1 or 0
    local args = {first}
    local outer = currentFirst
    currentFirst = first
    for i = 1, n do args[i + shift] = valueOf(kindsUsed[i]) end
    currentFirst = outer
    local total = n + shift
    if not nested then
        calls = calls + 1
        if options.traceFrom >= 0 and calls >= options.traceFrom then
            io.stderr:write(("#%d %s %s(%s)\n"):format(calls, form, entry.label, describe(args, total)))
        end
        fuzz.enter(calls, form, entry.owner, entry.name)
    end
    depth = depth + 1
    local results = {pcall(fn, unpack(args, 1, total))}
    depth = depth - 1
    if not nested then
        local took = fuzz.leave()
        if took > slow then
            fuzz.findings = fuzz.findings + 1
            report(("fuzz: FINDING slow call %d (%s) %s: %.0f ms"):format(calls, form, entry.label, took * 1000))
        end
    end
    local ok = table.remove(results, 1)
    called[fn] = true
    if ok then
        succeeded[fn] = true
        collect(results, #results)
    else
        errors = errors + 1
    end
    learn(fn, ok, results[1], kindsUsed, n, shift, nested)
end

-- A method of an object of the pool.
local function methodCall(nested)
    local o = objectOf()
    if not o then return false end
    local list = methods(tolua.type(o))
    if #list == 0 then return false end
    local m = pick(list)
    call("method", m, m.fn, true, o, nested)
    return true
end

-- A function through its class table: the first value is the class table,
-- an object of the class or anything else.
local function classCall(entry, nested, first)
    if first == nil then
        local r = random(10)
        if r <= 4 then
            first = entry.class.table
        elseif r <= 8 then
            first = objectOf(entry.class.name) or entry.class.table
        else
            first = valueOf(pick(kinds))
        end
    end
    call("class", entry, entry.fn, true, first, nested)
end

local function moduleCall(entry, nested)
    call("module", entry, entry.fn, false, nil, nested)
end

randomCall = function(nested)
    local r = random(10)
    if r <= 4 and methodCall(nested) then return end
    if r <= 8 or #moduleEntries == 0 then
        classCall(pick(classEntries), nested)
    else
        moduleCall(pick(moduleEntries), nested)
    end
end

-- The first calls: every constructor a few times (so that objects of most
-- classes exist), then every function once in each form.
local planned = {}
for _, e in ipairs(classEntries) do
    if e.name == "new" or e.name:find("^create") or e.name == "getInstance" then
        for _ = 1, 12 do planned[#planned + 1] = function() classCall(e, false, e.class.table) end end
    end
end
for _, e in ipairs(classEntries) do
    planned[#planned + 1] = function() classCall(e, false, e.class.table) end
    planned[#planned + 1] = function()
        local o = objectOf(e.class.name)
        if o then call("method", e, e.fn, true, o) else classCall(e, false) end
    end
end
for _, e in ipairs(moduleEntries) do
    planned[#planned + 1] = function() moduleCall(e, false) end
end

local skippedCount = 0
for _ in pairs(skip) do skippedCount = skippedCount + 1 end
report(("fuzz: seed %d, %d calls: %d classes, %d class functions, %d other functions, %d skipped"):format(
    options.seed, options.calls, #classes, #classEntries, #moduleEntries, skippedCount))

local next = 1
local function finish()
    for o in pairs(kept) do
        if alive(o) then refRelease(o) end
    end
    kept, pool, slotOf, dead, byType, typeNames = {}, {}, {}, {}, {}, {}
    local total, ever, ok = #entries, 0, 0
    for _, e in ipairs(entries) do
        if called[e.fn] then ever = ever + 1 end
        if succeeded[e.fn] then ok = ok + 1 end
    end
    report(("fuzz: %d calls (%d raised errors); %d of %d functions called, %d of them without error"):format(
        calls, errors, ever, total, ok))
end

function fuzz.batch()
    local stop = math.min(options.calls, calls + options.batch)
    while calls < stop do
        if next <= #planned then
            planned[next]()
            next = next + 1
        else
            randomCall(false)
        end
    end
    sweep()
    fuzz.clearLog()
    if calls >= options.calls then
        finish()
        return 2
    end
    return 1
end
return 1
