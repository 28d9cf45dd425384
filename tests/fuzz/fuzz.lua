-- The calls of morrowgate-fuzz (see main.cpp). It takes every function of
-- the API listing (modules, classes, globals, and the class tables' own
-- fields: ".collector", ".call", the ".get" and ".set" tables) and calls each
-- with random arguments, in both forms: as a method of an object
-- (object:name(...)) and through its class table (Class.name(first, ...)),
-- where the first argument may be the class table, an object or any value.
-- Results that are objects join the pool the arguments come from. It learns
-- as it goes: argument counts and kinds from the bindings' reports, whether a
-- function wants an object or its class first, the argument kinds of calls
-- that succeeded, which calls make objects of a type, so that it can make
-- one when a call wants it, which arguments are counts (drawn huge), and for
-- the gl functions the numbers GL took (besides the values of GL's enums).
-- Besides single calls it joins objects in more than one relation: chains of
-- objects each made from the one before and joined to it again, objects used
-- right after they were made, an object's part (scheduler, grid, ...)
-- swapped for another and swapped back later, and objects handed to Lua's
-- collector. Sets fuzz.batch, which main.cpp calls between frames.
-- The re-entrant kind (options.reentrant) hands the engine callbacks that,
-- when the engine calls them, make a few calls of their own: remove, release,
-- replace, unschedule, stop, re-parent, run frames, raise errors, and do the
-- engine's work again (dispatch, reload, query, update), aimed at the objects
-- dispatched to them and at their owners first; its scenarios make the engine
-- call them often (nodes and scenes with handlers, listeners and events,
-- scheduled functions, contacts and queries, a table view's data source,
-- typing, touches, animations). These calls are numbered and traced as any
-- other, named with the callback and the call that handed it over; a count
-- hook adds a hostile call every few hundred instructions run in a callback.
-- The sweep (options.sweep, near the end) calls each function again and
-- again with a finalizer armed at each allocation of its call in turn, and
-- calls drivers that make the engine call handlers the same way.
local options = ...
local fuzz = fuzz
local reentrant = options.reentrant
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
}

for _, label in ipairs(options.skip) do skipped[label] = "skipped on the command line" end

-- ---- random numbers: xorshift32, from the seed only ----
local random, reseed
do
    local bit = require("bit")
    local state
    function reseed(seed)
        state = bit.tobit(seed * 2654435761 % 4294967296)
        if state == 0 then state = 1 end
    end
    reseed(options.seed)
    function random(n)
        state = bit.bxor(state, bit.lshift(state, 13))
        state = bit.bxor(state, bit.rshift(state, 17))
        state = bit.bxor(state, bit.lshift(state, 5))
        return state % n + 1
    end
end
local function chance(p) return random(1000) <= p * 1000 end
local function pick(list) return list[random(#list)] end

-- t[key], an empty table set there when there is none.
local function tableAt(t, key)
    local value = t[key]
    if not value then
        value = {}
        t[key] = value
    end
    return value
end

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
local entries = {}                      -- every function: {owner, name, fn, class, field, label}
local entryOf = {}                      -- function value -> its first entry
local skip = {}                         -- skipped function values

local function isClass(t) return type(t) == "table" and type(registry[t]) == "string" and registry[registry[t]] == t end

local function classOf(t)
    local class = classByTable[t]
    if not class and isClass(t) then
        class = {name = registry[t], table = t}
        classByTable[t] = class
        classes[#classes + 1] = class
    end
    return class
end

local function resolve(path)
    local t = _G
    for part in path:gmatch("[^.]+") do
        if type(t) ~= "table" then return nil end
        t = rawget(t, part)
    end
    return t
end

local function addEntry(e)
    if type(e.fn) ~= "function" or (entryOf[e.fn] and entryOf[e.fn].owner == e.owner) then return end
    entryOf[e.fn] = entryOf[e.fn] or e
    entries[#entries + 1] = e
end

for _, path in ipairs(options.functions) do
    -- "mg.AABB..collector", "mg.AABB..get._max": a field of the class table.
    local classPath, field = path:match("^(.-)%.%.(.+)$")
    if classPath then
        local owner = resolve(classPath)
        local class = classOf(owner)
        local tableName, name = field:match("^([^.]+)%.(.+)$")
        local fn
        if tableName then
            local t = type(owner) == "table" and rawget(owner, "." .. tableName)
            fn = type(t) == "table" and rawget(t, name)
        else
            fn = type(owner) == "table" and rawget(owner, "." .. field)
        end
        if class then
            addEntry({owner = class.name, name = "." .. field, fn = fn, class = class, field = tableName or field})
        end
    else
        local ownerPath, name = path:match("^(.*)%.([^.]+)$")
        local owner = ownerPath and resolve(ownerPath) or _G
        local fn = type(owner) == "table" and rawget(owner, name or path)
        local class = classOf(owner)
        addEntry({owner = class and class.name or ownerPath or "_G", name = name or path, fn = fn, class = class})
    end
end
table.sort(classes, function(a, b) return a.name < b.name end)
for _, e in ipairs(entries) do
    e.label = e.owner .. "." .. e.name
    if skipped[e.label] then skip[e.fn] = true end
end
local classEntries, moduleEntries, creators = {}, {}, {}
for _, e in ipairs(entries) do
    if e.class then classEntries[#classEntries + 1] = e else moduleEntries[#moduleEntries + 1] = e end
    if e.class and not e.field and (e.name == "new" or e.name:find("^create") or e.name:find("^getInstance")) then
        creators[#creators + 1] = e
    end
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
                list[#list + 1] = {owner = owner, name = fname, fn = f, label = owner .. "." .. fname,
                                   class = classByTable[t]}
            end
        end
        t = getmetatable(t)
    end
    methodsOf[typeName] = list
    return list
end

-- ---- the pool of objects ----
-- The live objects met so far, also listed per Lua type (types in the order
-- they came, so that a seed always gives the same run), and the latest ones.
local pool, slotOf, dead = {}, {}, {}
local byType, typeNames, typeOf, placeInType = {}, {}, {}, {}
local kept, keptCount = {}, 0
-- Marks of the fuzzer's own: hookReleased, kept objects whose hold the count
-- hook let go (see countHook); critical, whether the fuzzer lets a hold go
-- itself just now (the hook then lets none go); frozen, once the sweep
-- begins (options.sweep), what the calls taught and the pool stay as they
-- are, so that a function's sweep does not depend on those before it.
local marks = {hookReleased = {}, critical = false, frozen = false, hookCalls = 0}
local recent, recentAt = {}, 0
local POOL_SIZE, KEPT_SIZE, DEAD_SIZE, RECENT_SIZE = 400, 120, 40, 16

local refRetain, refRelease, takeOwnership = mg.Ref.retain, mg.Ref.release, tolua.takeownership
local function alive(o) return type(o) == "userdata" and not tolua.isnull(o) end

-- Whether objects of type typ are of type (or a subtype of) typeName.
local kindCache = {}
local function isKind(typ, typeName)
    local known = tableAt(kindCache, typ)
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
local function objectIsKind(o, typeName) return alive(o) and isKind(tolua.type(o), typeName) end

-- A type and its bases, below mg.Ref.
local ancestorsOf = {}
local function ancestors(typeName)
    local list = ancestorsOf[typeName]
    if not list then
        list = {}
        local t = registry[typeName]
        while type(t) == "table" and registry[t] ~= "mg.Ref" do
            list[#list + 1] = registry[t]
            t = getmetatable(t)
        end
        ancestorsOf[typeName] = list
    end
    return list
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
        marks.critical = true
        kept[o] = nil
        keptCount = keptCount - 1
        if alive(o) and not marks.hookReleased[o] then refRelease(o) end
        marks.hookReleased[o] = nil
        marks.critical = false
    end
end

local function addObject(o)
    if marks.frozen or slotOf[o] or not alive(o) then return end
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
    recentAt = recentAt % RECENT_SIZE + 1
    recent[recentAt] = o
    -- Some objects live on across frames: retained now, released when they leave the pool.
    -- By the class, not by the object's fields: a peer table may hold others under these names.
    if not marks.frozen and keptCount < KEPT_SIZE and isKind(typ, "mg.Ref") and chance(0.3) and pcall(refRetain, o) then
        kept[o], keptCount = true, keptCount + 1
    end
end

-- Takes an object out of the pool (and out of the latest ones).
local function drop(o)
    local slot = slotOf[o]
    forget(o)
    if slot then
        local last = pool[#pool]
        pool[#pool] = nil
        if slot <= #pool then pool[slot], slotOf[last] = last, slot end
    end
    for i = 1, RECENT_SIZE do
        if recent[i] == o then recent[i] = nil end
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
            drop(o)
            if #dead < DEAD_SIZE then dead[#dead + 1] = o else dead[random(DEAD_SIZE)] = o end
        end
    end
end

-- How deep calls run in one another (calls from callbacks are nested).
local depth = 0
-- Whether the fuzzer's own code runs (false while the engine's function of a
-- call runs, until it calls back): a finalizer or metamethod run there keeps
-- its error from the fuzzer's bookkeeping, which it would break off.
local own = true
-- xpcall(intoEngine.run, intoEngine.onError, fn, ...) runs fn(...) as the
-- engine's function of a call.
local intoEngine = {}
do
    local function ownAgain(...)
        own = true
        return ...
    end
    function intoEngine.run(fn, ...)
        own = false
        return ownAgain(fn(...))
    end
    function intoEngine.onError(message)
        own = true
        return message
    end
end
-- The object the current joining step wants passed wherever it fits.
local preferred
-- Types that a call wanted an object of when the pool had none.
local missing = {}

local make  -- defined below
local making = 0  -- how deep makes run in one another

-- A live object of the pool, of a type (or a subtype) when one is named: the
-- preferred one when it fits, often one of the latest, now and then a new one.
local function objectOf(typeName)
    if preferred and chance(0.8) and (not typeName or objectIsKind(preferred, typeName)) then return preferred end
    if typeName and making < 2 and depth == 0 and chance(0.1) then
        making = making + 1
        local o = make(typeName)
        making = making - 1
        if o and objectIsKind(o, typeName) then return o end
    end
    if chance(0.25) then
        for i = 0, RECENT_SIZE - 1 do
            local o = recent[(recentAt - i - 1) % RECENT_SIZE + 1]
            if alive(o) and (not typeName or isKind(tolua.type(o), typeName)) then return o end
        end
    end
    local types = {}
    for _, typ in ipairs(typeNames) do
        if #byType[typ] > 0 and (not typeName or isKind(typ, typeName)) then types[#types + 1] = typ end
    end
    if #types == 0 then
        if typeName then missing[#missing + 1] = typeName end
        return nil
    end
    local list = byType[pick(types)]
    for _ = 1, 4 do
        local o = list[random(#list)]
        if alive(o) then return o end
    end
    return nil
end

-- ---- argument values ----
local numbers = {0, -1, 0 / 0, 1 / 0, -1 / 0, 2 ^ 31, -2 ^ 63, 1e308, 1, 2, 3, 0.5, 10, 100, 255, 1e-7, -0.25, 4096,
                 2 ^ 31 - 1, -2 ^ 31, -2 ^ 31 - 1, 2 ^ 32, 2 ^ 32 + 1, 2 ^ 53, 1.2e8, 1e9, -2, 65535, 65536, 16, 64}
-- Relative names only: file functions meet them too.
local strings = {"", ("long string "):rep(8192), "zero\0byte", "%s%d%n%x%p%%", "name", "mg.Node", "Node", "1", "a/b/c.png"}
-- The values of GL's enums, read from its header: numbers for the functions
-- of the gl table, which has no constants of its own.
local glEnums = {}
do
    local header = options.glHeader ~= "" and io.open(options.glHeader)
    if header then
        local seen = {}
        for line in header:lines() do
            local value = tonumber(line:match("^#define GL_[%w_]+ (0x%x+)%s*$"))
            if value and not seen[value] then
                seen[value] = true
                glEnums[#glEnums + 1] = value
            end
        end
        header:close()
    end
end
-- Per function of the gl table and argument position, numbers of calls that
-- GL took without an error (glTaken[fn][position]: a list).
local glTaken = {}
local glGetError = type(gl) == "table" and rawget(gl, "getError")
for _, e in ipairs(moduleEntries) do
    if e.owner == "gl" and e.fn ~= glGetError then glTaken[e.fn] = {} end
end
-- Userdata that no binding made: a file and a bare userdata.
local foreign = {io.open("/dev/null", "w"), newproxy(true)}

local function deepTable()
    local t = {}
    for _ = 1, 300 do t = {t, x = 1, y = 2} end
    return t
end
local loop = {}
loop[1], loop.x, loop.y, loop.width = loop, loop, loop, loop

local function point() return {x = random(100), y = random(100)} end
local tables = {
    function() return {} end,
    point,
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
    function() return {point(), point(), point(), point()} end,
    function() return {x = random(50), y = random(50), z = random(50), w = random(50)} end,
    function() return {src = pick({0, 1, 770, 771}), dst = pick({0, 1, 770, 771})} end,
    function() return {pick(numbers), pick(numbers), pick(numbers)} end,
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

-- In the re-entrant kind every function handed over is a callback that makes
-- calls of its own when the engine calls it (see reenter); answer, when
-- given, makes its answer.
local reenter  -- defined below
local handed, callbackInfo = 0, setmetatable({}, {__mode = "k"})
local function newCallback(answer)
    handed = handed + 1
    local info = {id = handed, answer = answer}
    local callback = function(...) return reenter(info, ...) end
    callbackInfo[callback] = info
    return callback
end

-- "family": an object of a type of the function's class or one of its bases
-- (below mg.Ref): functions often take objects of their own family.
local kinds = {"nil", "number", "number", "number", "string", "boolean", "table", "table", "function",
               "object", "object", "object", "family", "dead", "class", "foreign"}

-- The first value of the call being made: an object may meet itself as an
-- argument; the class of the function called; for a function of the gl
-- table, the numbers GL took and the position of the argument drawn.
local currentFirst, currentClass
local currentTaken, currentPosition


local function kindOf(v)
    local t = type(v)
    if t == "userdata" then
        if type(registry[tolua.type(v)]) ~= "table" then return "foreign" end
        if not alive(v) then return "dead" end
        return "object:" .. tolua.type(v)
    elseif t == "table" then
        return isClass(v) and "class" or "table"
    end
    return t
end

-- Now and then a table argument reads through metamethods that make hostile
-- calls (see below): tables.hostile(t) answers the table to hand over.
tables.hostile = function(t) return t end

-- A value of a kind ("object" may name a type: "object:mg.Node"; "table:3"
-- names a table shape), and the kind that says how to make that value again.
local function valueOf(kind)
    if kind == "nil" then return nil, kind
    elseif kind == "number" then
        local taken = currentTaken and currentTaken[currentPosition]
        if taken and chance(0.4) then return pick(taken), kind end
        if currentTaken and #glEnums > 0 and chance(0.3) then return pick(glEnums), kind end
        if chance(0.5) then return pick(numbers), kind end
        return chance(0.5) and random(20) - 1 or (random(2000) - 1000) / 7, kind
    elseif kind == "count" then
        -- A count or size: often a huge one, 2^16 to 2^20, where the work
        -- of a count read in full stays well below a second.
        if chance(0.5) then return math.floor(2 ^ (16 + random(400) / 100)), kind end
        return (valueOf("number")), kind
    elseif kind == "string" then return pick(strings), kind
    elseif kind == "boolean" then return chance(0.5), kind
    elseif kind == "table" then
        local shape = random(#tables)
        return tables.hostile(tables[shape]()), "table:" .. shape
    elseif kind == "function" then return reentrant and newCallback() or pick(functions), kind
    elseif kind == "dead" then return #dead > 0 and pick(dead) or nil, kind
    elseif kind == "class" then return pick(classes).table, kind
    elseif kind == "foreign" then return pick(foreign), kind
    elseif kind == "family" then
        local list = currentClass and ancestors(currentClass.name) or {}
        if #list == 0 then return valueOf("object") end
        local o = objectOf(pick(list))
        return o, o == nil and "nil" or kindOf(o)
    end
    local shape = kind:match("^table:(%d+)")
    if shape then return tables.hostile(tables[tonumber(shape)]()), kind end
    local typeName = kind:match("^object:(.*)")
    local o
    if type(currentFirst) == "userdata" and chance(0.15) and
        (not typeName or alive(currentFirst) and tolua.iskindof(currentFirst, typeName)) then
        o = currentFirst
    else
        o = objectOf(typeName)
    end
    return o, o == nil and "nil" or kindOf(o)
end

-- ---- what calls teach ----
-- Per function: the argument counts that its count check refused and passed
-- (and the count its report asked for), the kinds its readers want at each
-- position (from their reports), what it wants first (an object of a type,
-- or its class table), and argument kinds that it accepted.
local expects, countOk, wants, firstWants, accepted = {}, {}, {}, {}, {}
-- Per type: the calls whose results were objects of that type (as {entry,
-- form}), and the calls that want or took an object of that type
-- ({record = {entry, form}, position}).
local makers, takers = {}, {}
-- Kinds of the type names reports give; a "non-negative number" is a count.
local kindOfType = {number = "number", ["non-negative number"] = "count", string = "string", boolean = "boolean",
                    table = "table", ["function"] = "function", LUA_FUNCTION = "function"}

local function addOnce(index, key, fn, record)
    local list = tableAt(index, key)
    local seen = tableAt(list, "seen")
    if not seen[fn] and #list < 64 then
        seen[fn] = true
        list[#list + 1] = record
    end
end

-- Argument kinds accepted by functions of a name, in any class: functions
-- of one name in related classes often take the same ones.
local acceptedByName = {}

-- The key of a function's name among those of its class's base: "mg.TransitionScene create".
local function relatedName(entry)
    local base = entry.class and getmetatable(entry.class.table)
    return (base and registry[base] or "") .. " " .. entry.name
end

local function arguments(fn, entry)
    local kindsUsed = {}
    local good = accepted[fn]
    if not good and chance(0.4) then good = acceptedByName[relatedName(entry)] or acceptedByName[entry.name] end
    if good and chance(0.6) then
        local sig = pick(good)
        for i = 1, sig.n do kindsUsed[i] = sig[i] end
        -- Now and then one argument of a shape that passed is replaced.
        if sig.n > 0 and chance(0.3) then kindsUsed[random(sig.n)] = pick(kinds) end
        return kindsUsed, sig.n
    end
    local n = expects[fn]
    local counts = countOk[fn]
    if counts and chance(0.5) then
        n = pick(counts)
    elseif not n or chance(0.25) then
        n = random(5) - 1
    end
    local want = wants[fn] or {}
    for i = 1, n do kindsUsed[i] = want[i] and chance(0.85) and want[i] or pick(kinds) end
    return kindsUsed, n
end

-- The reports of a failed argument check, in the error and in the log:
-- "argument #2 is 'number'; 'mg.Node' expected."
local function countPassed(fn, n)
    local counts = tableAt(countOk, fn)
    for _, c in ipairs(counts) do
        if c == n then return end
    end
    if #counts < 6 then counts[#counts + 1] = n end
end

-- Functions "setX" of a class seen to want or take an object first: the
-- setters that swaps use, as {entry, the part's type}.
local setters, isSetter = {}, {}
local function noteSetter(fn, typeName)
    local entry = entryOf[fn]
    if not isSetter[fn] and entry and entry.class and not entry.field and entry.name:find("^set") then
        isSetter[fn] = true
        setters[#setters + 1] = {entry = entry, type = typeName}
    end
end

local function learnReports(record, text, n, shift, first)
    local fn = record.entry.fn
    for index, given, typeName in text:gmatch("argument #(%d+) is '([^']*)'; '([^']*)' expected") do
        local position = tonumber(index) - shift
        local isType = type(registry[typeName]) == "table"
        if given == "[no object]" then
            -- Too few arguments: at least this many.
            if position >= 1 and (expects[fn] or 0) < position then expects[fn] = position end
        elseif typeName == "[no object]" then
            -- Too many: fewer than this.
            if position >= 1 then expects[fn] = position - 1 end
        elseif position >= 1 then
            -- A kind refused: the count passed, unless it is below the least known.
            if n >= (expects[fn] or 0) then countPassed(fn, n) end
            local want = tableAt(wants, fn)
            local kind = kindOfType[typeName] or (isType and "object:" .. typeName) or nil
            if kind and want[position] ~= kind then
                if position == 1 and isType then noteSetter(fn, typeName) end
                want[position] = kind
                if isType then addOnce(takers, typeName, fn, {record = record, position = position}) end
            end
        elseif position == 0 and isType then
            -- The first value: the class table where an object of the class
            -- itself was refused, else an object of the class.
            if type(first) == "userdata" and objectIsKind(first, typeName) then
                firstWants[fn] = "class"
            else
                firstWants[fn] = "object:" .. typeName
            end
        end
    end
end

-- An argument check's report: "argument #2 is 'number'; 'mg.Node' expected".
local function isReport(text) return text:find("argument #%-?%d+ is '") ~= nil end

local function learn(record, ok, err, kindsUsed, n, shift, first, nested)
    if marks.frozen then return end
    local fn = record.entry.fn
    -- Some functions refuse their arguments with a report in the log and
    -- answer nothing: such a call taught what an error would.
    local log = nested and {} or fuzz.log()
    if ok then
        for _, line in ipairs(log) do
            if isReport(line) then
                ok = false
                break
            end
        end
    end
    if ok then
        local sig = {n = n}
        for i = 1, n do sig[i] = kindsUsed[i] end
        local good = tableAt(accepted, fn)
        if #good < 8 then good[#good + 1] = sig end
        if n >= 1 and sig[1]:find("^object:") then noteSetter(fn, sig[1]:sub(8)) end
        for i = 1, n do
            local typeName = sig[i]:match("^object:(.*)")
            for _, typ in ipairs(typeName and ancestors(typeName) or {}) do
                addOnce(takers, typ, fn, {record = record, position = i})
            end
        end
        for _, name in ipairs({record.entry.name, relatedName(record.entry)}) do
            local shared = tableAt(acceptedByName, name)
            if #shared < 16 then shared[#shared + 1] = sig else shared[random(16)] = sig end
        end
    end
    local expected = type(err) == "string" and err:match("wrong number of arguments: %-?%d+, was expecting (%d+)")
    if expected then
        expects[fn] = tonumber(expected)
    elseif ok then
        countPassed(fn, n)
    else
        if type(err) == "string" then learnReports(record, err, n, shift, first) end
        for _, line in ipairs(log) do learnReports(record, line, n, shift, first) end
    end
end

-- Objects among the results join the pool; the first one is answered.
local function collect(record, results, count)
    local made
    if marks.frozen then
        for i = 1, math.min(count, 4) do
            local r = results[i]
            if type(r) == "userdata" and alive(r) and kindOf(r) ~= "foreign" then return r end
        end
        return nil
    end
    for i = 1, math.min(count, 4) do
        local r = results[i]
        if type(r) == "userdata" and alive(r) and kindOf(r) ~= "foreign" then
            addObject(r)
            made = made or r
            addOnce(makers, tolua.type(r), record.entry.fn, record)
        elseif type(r) == "table" and not isClass(r) then
            for j = 1, math.min(#r, 3) do
                if type(r[j]) == "userdata" and alive(r[j]) and kindOf(r[j]) ~= "foreign" then addObject(r[j]) end
            end
        end
    end
    return made
end

-- ---- calls ----
local calls, errors, called, succeeded = 0, 0, {}, {}
-- Calls that made an object from an object that shares a type with it
-- (below mg.Ref): {record, the argument's position, the shared type}.
local feeders = {}
-- The argument value of the next call at a position: {position, value}.
local forced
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

-- The longest table among a call's results (from index first) that holds
-- no more values than a number among its arguments asked for: an answer
-- that large is what the script asked, not a finding (gl.readPixels).
local function askedLength(results, first, args, total)
    local asked = 0
    for i = 1, total do
        local a = args[i]
        if type(a) == "number" and a > asked then asked = a end
    end
    local length = 0
    for i = first, #results do
        local r = results[i]
        if type(r) == "table" and #r <= asked and #r > length then length = #r end
    end
    return length
end

-- What the callbacks within the current call may grow Lua's memory by, in
-- Mbytes: a Kbyte a callback for the values the engine hands it (a
-- skeleton's update hands 20,000 event tables at most), and the answers as
-- long as asked of the calls made from them; and the call made from them that
-- grew it most (its Mbytes and "number (text)").
local inside = {allowed = 0, grew = 0}

-- The current call ended: a slow one is a finding, and so is one whose
-- results (still held) and what it left in Lua's memory grew that memory by
-- more than the bound, from the Kbytes held before it, beyond 16 bytes a
-- value of an answer as long as asked, its own or one of a call made inside it.
local function left(number, form, label, before, asked)
    local took = fuzz.leave()
    if took > slow then
        fuzz.findings = fuzz.findings + 1
        report(("fuzz: FINDING slow call %d (%s) %s: %.0f ms"):format(number, form, label, took * 1000))
    end
    local grew = (collectgarbage("count") - before) / 1024
    if grew > options.memory + (asked or 0) * 16 / 2 ^ 20 + inside.allowed then
        fuzz.findings = fuzz.findings + 1
        local most = inside.call and (", %.0f of them in call %s"):format(inside.grew, inside.call) or ""
        report(("fuzz: FINDING large call %d (%s) %s: %.0f Mbytes%s"):format(number, form, label, grew, most))
    end
end

-- ---- calls made from callbacks (the re-entrant kind) ----
-- The callbacks running, innermost last, as their notes (callbackInfo: id,
-- and once handed over, the call's number and label, the argument's position,
-- holders: the objects of that call and its results); and the calls made from
-- them that are running, innermost last ({number, text}).
local inCallbacks, innerCalls = {}, {}

-- Notes where the callbacks among a call's values (first at position 0) were
-- handed over; answers their notes, to which the call's results are added.
local function handedOver(number, label, args, n, shift)
    local infos
    for i = 1, n do
        local info = callbackInfo[args[i]]
        if info and not info.call then
            info.call, info.label, info.position, info.holders = number, label, i - shift, {}
            for j = 1, n do
                if type(args[j]) == "userdata" then info.holders[#info.holders + 1] = args[j] end
            end
            infos = infos or {}
            infos[#infos + 1] = info
        end
    end
    return infos
end

local function holdersAlso(infos, results, count)
    for _, info in ipairs(infos or {}) do
        for i = 1, count do
            if type(results[i]) == "userdata" then info.holders[#info.holders + 1] = results[i] end
        end
    end
end

-- A call begins: numbered, traced, and named to main.cpp as the current call
-- or, from a callback, as the one made inside the current call or frame.
local function begin(form, owner, name, args, n, nested)
    calls = calls + 1
    local where = ""
    local callback = inCallbacks[#inCallbacks]
    if nested and callback then
        where = (" in callback %d (argument %d of call %d %s)"):format(callback.id, callback.position, callback.call,
                                                                       callback.label)
    end
    if options.traceFrom >= 0 and calls >= options.traceFrom then
        io.stderr:write(("#%d %s %s.%s(%s)%s\n"):format(calls, form, owner, name, describe(args, n), where))
    end
    if nested then
        local text = ("%s %s.%s%s"):format(form, owner, name, where)
        innerCalls[#innerCalls + 1] = {calls, text}
        fuzz.inner(("in call %d (%s)"):format(calls, text))
    else
        inside.allowed, inside.grew, inside.call = 0, 0, nil
        fuzz.enter(calls, form, owner, name)
    end
    return calls
end

-- A call made from a callback returned; what it grew Lua's memory by, from
-- the Kbytes before it, is noted when they are given.
local function ended(before, asked)
    local done = table.remove(innerCalls)
    local outer = innerCalls[#innerCalls]
    local text = ("after call %d (%s) returned"):format(done[1], done[2])
    if outer then text = ("in call %d (%s), %s"):format(outer[1], outer[2], text) end
    fuzz.inner(text)
    if before then
        local grew = (collectgarbage("count") - before) / 1024
        inside.allowed = inside.allowed + (asked or 0) * 16 / 2 ^ 20
        if grew > inside.grew then inside.grew, inside.call = grew, ("%d (%s)"):format(done[1], done[2]) end
    end
end

-- The numbers of a gl call that GL took without an error.
local function noteTaken(taken, args, shift, n)
    local okGL, code = pcall(glGetError)
    if not okGL or code ~= 0 then return end
    for i = 1, n do
        local value = args[i + shift]
        if type(value) == "number" and value == value then
            local list = tableAt(taken, i)
            local known = false
            for _, v in ipairs(list) do known = known or v == value end
            if not known then
                if #list < 16 then list[#list + 1] = value else list[random(16)] = value end
            end
        end
    end
end

-- Calls the record's function with the first value (when hasFirst) and
-- arguments for it; answers the first object among the results.
local function call(record, hasFirst, first, nested)
    local entry = record.entry
    local fn = entry.fn
    if skip[fn] then return nil end
    -- Calls made from a callback are nested whatever asked for them.
    nested = nested or depth > 0
    local kindsUsed, n = arguments(fn, entry)
    local shift = hasFirst and 1 or 0
    local args = {first}
    local outer, outerClass, outerTaken = currentFirst, currentClass, currentTaken
    currentFirst, currentClass, currentTaken = first, entry.class, glTaken[fn]
    for i = 1, n do
        currentPosition = i
        args[i + shift], kindsUsed[i] = valueOf(kindsUsed[i])
    end
    if forced and not nested then
        -- A chain's step: the object it goes on from, where the feeder took its kind.
        if forced.position <= n and chance(0.9) then
            args[forced.position + shift], kindsUsed[forced.position] = forced.value, kindOf(forced.value)
        end
        forced = nil
    end
    currentFirst, currentClass, currentTaken = outer, outerClass, outerTaken
    local total = n + shift
    -- Calls from callbacks are numbered in the re-entrant kind only.
    local number = (not nested or reentrant) and begin(record.form, entry.owner, entry.name, args, total, nested)
    local infos = number and handedOver(number, entry.label, args, total, shift)
    local taken = glTaken[fn]
    if taken then pcall(glGetError) end
    local before = collectgarbage("count")
    depth = depth + 1
    local results
    if chance(0.1) then
        -- Now and then from a coroutine of the fuzzer's own, which the call's
        -- callbacks (and frames they run) find below them.
        results = {coroutine.resume(coroutine.create(xpcall), intoEngine.run, intoEngine.onError, fn,
                                    unpack(args, 1, total))}
        if results[1] then table.remove(results, 1) else results = {false, results[2]} end
    else
        results = {xpcall(intoEngine.run, intoEngine.onError, fn, unpack(args, 1, total))}
    end
    depth = depth - 1
    if not nested then
        left(number, record.form, entry.label, before, askedLength(results, 2, args, total))
    elseif number then
        ended(before, askedLength(results, 2, args, total))
    end
    local ok = table.remove(results, 1)
    if ok and taken then noteTaken(taken, args, shift, n) end
    if ok and infos then holdersAlso(infos, results, math.min(#results, 4)) end
    called[fn] = true
    local made
    if ok then
        succeeded[fn] = true
        made = collect(record, results, #results)
        -- A new object made from an object that shares a type with it: a feeder of chains.
        local new = made and made ~= first
        for j = 1, total do new = new and args[j] ~= made end
        for i = 1, new and n or 0 do
            local k = kindsUsed[i]
            local shared = not record.fed and k:find("^object:") and registry[k:sub(8)]
            while type(shared) == "table" and registry[shared] ~= "mg.Ref" do
                if isKind(tolua.type(made), registry[shared]) then
                    record.fed = true
                    feeders[#feeders + 1] = {record = record, position = i, type = registry[shared]}
                    break
                end
                shared = getmetatable(shared)
            end
        end
    else
        errors = errors + 1
    end
    learn(record, ok, results[1], kindsUsed, n, shift, first, nested)
    return made
end

-- The first value for a function of a class table: what the function was
-- seen to want, else the class table, an object of the class or anything.
-- The ".collector" fields also meet objects of other classes and userdata
-- that no binding made.
local function firstFor(entry)
    local class = entry.class
    local want = firstWants[entry.fn]
    if want and chance(0.85) then
        if want == "class" then return class.table end
        return objectOf(want:sub(8)) or make(want:sub(8)) or class.table
    end
    if entry.field == "collector" then
        local r = random(10)
        if r <= 5 then return objectOf(class.name) or objectOf() end
        if r <= 7 then return objectOf() end
        if r <= 9 then return pick(foreign) end
        return (valueOf(pick(kinds)))
    end
    if entry.field == "get" or entry.field == "set" then
        return chance(0.85) and objectOf(class.name) or (valueOf(pick(kinds)))
    end
    local r = random(10)
    if r <= 4 then return class.table end
    if r <= 8 then return objectOf(class.name) or class.table end
    return (valueOf(pick(kinds)))
end

local records = {}  -- entry -> {entry, form}
local function recordOf(entry, form)
    local byForm = tableAt(records, entry)
    local record = byForm[form]
    if not record then
        record = {entry = entry, form = form}
        byForm[form] = record
    end
    return record
end

-- A function through its class table; without a class, as a module function.
local function entryCall(entry, nested, first)
    if not entry.class then return call(recordOf(entry, "module"), false, nil, nested) end
    if first == nil then first = firstFor(entry) end
    return call(recordOf(entry, entry.field and "field" or "class"), true, first, nested)
end

-- A method of an object of the pool.
local function methodCall(nested)
    local o = objectOf()
    if not o then return false end
    local list = methods(tolua.type(o))
    if #list == 0 then return false end
    local m = pick(list)
    if firstWants[m.fn] == "class" and entryOf[m.fn] then
        entryCall(entryOf[m.fn], nested)
    else
        call(recordOf(m, "method"), true, o, nested)
    end
    return true
end

-- A call made with a record of makers or takers: the first value of a method
-- call is given, or found as for its class table.
local function recordCall(record, first)
    if record.form == "method" then
        first = first or objectOf(record.entry.owner)
        if not first then return nil end
        return call(record, true, first)
    end
    return entryCall(record.entry, false, first)
end

-- Makes an object of a type (or a subtype): through a call seen to make one,
-- else through a creator of a class of that type.
make = function(typeName)
    local ways = {}
    for _, typ in ipairs(typeNames) do
        if isKind(typ, typeName) and makers[typ] then
            for _, record in ipairs(makers[typ]) do ways[#ways + 1] = record end
        end
    end
    if #ways > 0 and chance(0.7) then return recordCall(pick(ways)) end
    local own = {}
    for _, e in ipairs(creators) do
        if isKind(e.class.name, typeName) then own[#own + 1] = e end
    end
    if #own == 0 then return nil end
    local e = pick(own)
    return entryCall(e, false, e.class.table)
end

-- ---- objects joined in more than one relation ----
local budget = 0  -- the calls the current batch has left

-- A call with an object of the type wanted, made first when there is none.
local demand = {}
local function wanted()
    if #missing > 0 and #demand < 16 then demand[#demand + 1] = missing[random(#missing)] end
    missing = {}
end

-- The ways to pass an object of a type: takers of the type or its bases.
local function waysToPass(typeName)
    local ways = {}
    for _, typ in ipairs(ancestors(typeName)) do
        for _, way in ipairs(takers[typ] or {}) do ways[#ways + 1] = way end
    end
    return ways
end

-- A call with the object at a position it was seen to go.
local function pass(o, way, first)
    preferred, forced = o, {position = way.position, value = o}
    if first then call(way.record, true, first) else recordCall(way.record) end
    preferred, forced = nil, nil
end

-- Uses an object right after it came: a call that takes its type.
local function use(o)
    if not alive(o) then return end
    local ways = waysToPass(tolua.type(o))
    if #ways > 0 then pass(o, pick(ways)) end
end

-- A chain: a call that makes an object from another of its kind, repeated
-- on its own result; then each object is joined to the one it was made from
-- a second time, by one method, and the last is used.
local function chain()
    if #feeders == 0 or budget < 4 then return false end
    local feeder = pick(feeders)
    local last = objectOf(feeder.type)
    if not last then return false end
    local links = {}
    local steps, failures = math.min(random(40), math.floor(budget / 3)), 0
    while #links < steps and failures < 3 do
        preferred = last
        forced = {position = feeder.position, value = last}
        local made = recordCall(feeder.record)
        preferred, forced = nil, nil
        if made and alive(made) and made ~= last then
            links[#links + 1] = {made, last}
            last = made
        else
            failures = failures + 1
        end
    end
    if #links > 0 then
        -- Methods of the newer object that take the older one.
        local own, joins = {}, {}
        for _, m in ipairs(methods(tolua.type(links[1][1]))) do own[m.fn] = m end
        for _, way in ipairs(waysToPass(tolua.type(links[1][2]))) do
            local m = own[way.record.entry.fn]
            if m and firstWants[m.fn] ~= "class" then joins[#joins + 1] = {record = recordOf(m, "method"), position = way.position} end
        end
        if #joins > 0 then
            local way = pick(joins)
            for _, link in ipairs(links) do
                if alive(link[1]) and alive(link[2]) then pass(link[2], way, link[1]) end
            end
        end
        use(last)
    end
    return true
end

-- One call of a scenario with the arguments given, named and timed as the
-- random calls are; objects it answers join the pool. The fuzzer's own steps
-- are named "fuzz.NAME" (--skip takes them too).
local function direct(label, fn, ...)
    if type(fn) ~= "function" or skip[fn] or skipped[label] then return false end
    local nested = depth > 0
    local owner, name = label:match("^(.*)%.([^.]+)$")
    local args, n = {...}, select("#", ...)
    local number = begin(nested and "reentrant" or "scenario", owner, name, args, n, nested)
    local infos = handedOver(number, label, args, n, 0)
    local before = collectgarbage("count")
    depth = depth + 1
    local ok, result = xpcall(intoEngine.run, intoEngine.onError, fn, ...)
    depth = depth - 1
    if nested then ended(before) else left(number, "scenario", label, before) end
    if ok and infos then holdersAlso(infos, {result}, 1) end
    called[fn] = true
    if ok then
        succeeded[fn] = true
        if type(result) == "userdata" and alive(result) and kindOf(result) ~= "foreign" then addObject(result) end
    else
        errors = errors + 1
    end
    return ok, result
end

-- A method of an object by name, called as a scenario's step.
local function send(o, name, ...)
    if not alive(o) then return false end
    local fn = o[name]
    return direct(tolua.type(o) .. "." .. name, fn, o, ...)
end

-- Swaps: an object's part set to another object of its type and, later, back:
-- {object, setter record, the part it had}.
local swaps = {}
local function swap()
    if #setters == 0 then return false end
    local way = pick(setters)
    local setter, partType = way.entry, way.type
    local o = objectOf(setter.class.name)
    if not o then return false end
    local getter = rawget(setter.class.table, "get" .. setter.name:sub(4))
    local before
    if type(getter) == "function" and entryOf[getter] then before = call(recordOf(entryOf[getter], "method"), true, o) end
    local part = chance(0.5) and make(partType) or objectOf(partType)
    preferred = part
    call(recordOf(setter, "method"), true, o)
    preferred = nil
    if alive(before) and #swaps < 8 then
        if kept[before] == nil and isKind(tolua.type(before), "mg.Ref") and pcall(refRetain, before) then
            swaps[#swaps + 1] = {o, setter, before, retained = true}
        else
            swaps[#swaps + 1] = {o, setter, before}
        end
    end
    return true
end

local function swapBack()
    if #swaps == 0 then return false end
    local s = table.remove(swaps, random(#swaps))
    local o, setter, before = s[1], s[2], s[3]
    if alive(o) and alive(before) then send(o, setter.name, before) end
    if s.retained and alive(before) then refRelease(before) end
    return true
end

-- An object handed to Lua's collector (which takes a reference of its own).
local function gift()
    local o = objectOf("mg.Ref")
    return o ~= nil and direct("tolua.takeownership", takeOwnership, o)
end

-- ---- scenarios: relations that single calls seldom make ----
-- Each one makes or picks objects, joins them in one relation and leaves
-- them to the frames; steps in later run after the next frame.
local director = mg.Director:getInstance()
local later = {}
local times = {0 / 0, 1 / 0, -1 / 0, 1e30, -1e30, 2 ^ 63, -2 ^ 63, 2, -1, 0, 0.5, 1}

-- The classes of a type, and those of them with a function of that name.
local function classesOf(typeName, name)
    local list = {}
    for _, class in ipairs(classes) do
        if isKind(class.name, typeName) and (not name or type(rawget(class.table, name)) == "function") then
            list[#list + 1] = class
        end
    end
    return list
end
local transitions, eases = classesOf("mg.TransitionScene", "create"), classesOf("mg.ActionEase", "create")
local running = function() return director:getRunningScene() end

-- A scene that is a transition's incoming scene and also its child (or the
-- incoming scene of two transitions in one scene), chained levels deep and
-- added to the running scene. The transitions outlast the run: one that
-- ended would hand the director its incoming scene, and each transition
-- made while a transition runs holds that one as its outgoing scene, a
-- history that every frame draws.
local function nestedScenes()
    if #transitions == 0 or budget < 6 then return false end
    local ok, scene = direct("mg.Scene.create", mg.Scene.create, mg.Scene)
    if not ok then return false end
    local shared = chance(0.3)
    for _ = 1, math.min(random(40), math.floor(budget / 3)) do
        local class = chance(0.5) and pick(transitions) or classOf(mg.TransitionScene)
        local duration = 1e6
        local made, transition = direct(class.name .. ".create", class.table.create, class.table, duration, scene)
        if not made or not alive(transition) then break end
        if shared then
            local _, holder = direct("mg.Scene.create", mg.Scene.create, mg.Scene)
            send(holder, "addChild", transition)
            local _, other = direct(class.name .. ".create", class.table.create, class.table, duration, scene)
            send(holder, "addChild", other)
            transition = holder
        else
            send(transition, "addChild", scene)
        end
        scene = transition
    end
    send(running(), "addChild", scene)
    return true
end

-- An action started on a node and updated with times outside 0 to 1, NaN
-- and huge ones; or eased at such a rate and run in the running scene.
local function actionTimes()
    local action = objectOf(chance(0.4) and "mg.CardinalSplineTo" or "mg.ActionInterval")
    if not action then return false end
    local _, node = direct("mg.Node.create", mg.Node.create, mg.Node)
    if chance(0.5) or #eases == 0 then
        send(action, "startWithTarget", node)
        for _ = 1, random(4) do send(action, "update", pick(times)) end
    else
        local class = pick(eases)
        local made, eased = direct(class.name .. ".create", class.table.create, class.table, action, pick(times))
        send(running(), "addChild", node)
        send(node, "runAction", made and eased or action)
    end
    return true
end

-- The director's scheduler swapped while objects that start themselves on
-- it run (played, started, scheduled); the fuzzer lets go of them, and the
-- scheduler is swapped back later (see swapBack).
local starterTypes = {}
local function startersOf(typeName)
    local list = starterTypes[typeName]
    if not list then
        list = {}
        for _, m in ipairs(methods(typeName)) do
            if m.name:find("^play") or m.name:find("^start") or m.name:find("^resume") or m.name:find("^schedule") or
                m.name:find("^run") then
                list[#list + 1] = m
            end
        end
        starterTypes[typeName] = list
    end
    return list
end
local function schedulerSwap()
    if #swaps >= 8 then return swapBack() end
    local setter = entryOf[mg.Director.setScheduler]
    local _, before = send(director, "getScheduler")
    local other = chance(0.5) and make("mg.Scheduler") or objectOf("mg.Scheduler")
    if not setter or not alive(before) or not alive(other) or other == before then return false end
    local types = {}
    for _, typ in ipairs(typeNames) do
        if #byType[typ] > 0 and #startersOf(typ) > 0 then types[#types + 1] = typ end
    end
    local started = {}
    for _ = 1, #types > 0 and random(3) or 0 do
        local typ = pick(types)
        local o = chance(0.5) and make(typ) or objectOf(typ)
        if alive(o) then
            call(recordOf(pick(startersOf(typ)), "method"), true, o)
            started[#started + 1] = o
        end
    end
    local retained = kept[before] == nil and pcall(refRetain, before)
    send(director, "setScheduler", other)
    for _, o in ipairs(started) do drop(o) end
    swaps[#swaps + 1] = {director, setter, before, retained = retained}
    return true
end

-- A grid given to a grid node and shared by the grid actions run on it,
-- resized after the next frame.
local function sharedGrid()
    local node = chance(0.5) and make("mg.NodeGrid") or objectOf("mg.NodeGrid")
    local grid = chance(0.5) and make("mg.GridBase") or objectOf("mg.GridBase")
    if not alive(node) or not alive(grid) then return false end
    send(node, "setContentSize", {width = random(960), height = random(640)})
    send(running(), "addChild", node)
    send(grid, "setActive", true)
    send(grid, "setReuseGrid", random(3) - 1)
    send(node, "setGrid", grid)
    for _ = 1, random(3) do
        local action = chance(0.5) and make("mg.GridAction") or objectOf("mg.GridAction")
        if alive(action) then send(node, "runAction", action) end
    end
    later[#later + 1] = function()
        send(grid, "setGridSize", {width = random(40) - 1, height = random(40) - 1})
    end
    return true
end

-- The re-entrant kind's scenarios (a block of its own: Lua's locals are few).
-- Data files of the re-entrant scenarios and of the sweep's objects, each
-- written once in the run's folder by path(name, text), which answers its
-- path; and the texts of an armature and a skeleton.
local dataFiles = {written = {}}
function dataFiles.path(name, text)
    local path = options.folder .. "/" .. name
    if not dataFiles.written[name] then
        local file = io.open(path, "w")
        if file then
            file:write(text)
            file:close()
            dataFiles.written[name] = true
        end
    end
    return path
end
dataFiles.armature = [[
{"armatures": [{"name": "fuzzhero", "bones": [
   {"name": "body", "x": 100, "y": 50},
   {"name": "arm", "parent": "body", "x": 10, "z": 2, "displays": [{"type": "sprite", "name": "arm.png"}]}]}],
 "animations": [{"name": "fuzzhero", "movements": [
   {"name": "walk", "duration": 10, "bones": [
     {"name": "arm", "frames": [{"index": 0, "x": 0}, {"index": 5, "x": 20, "event": "step"},
                                {"index": 10, "x": 0}]}]},
   {"name": "wave", "duration": 4, "loop": false, "bones": [
     {"name": "arm", "frames": [{"index": 0}, {"index": 3, "event": "up"}]}]}]}],
 "textures": [{"name": "arm", "width": 20, "height": 10}]}
]]
dataFiles.skeleton = [[
{"bones": [{"name": "root"}, {"name": "arm", "parent": "root"}],
 "slots": [{"name": "body", "bone": "root"}],
 "skins": {"default": {}},
 "events": {"step": {"int": 1}},
 "animations": {
   "walk": {"duration": 0.5, "events": [{"time": 0.25, "name": "step"}]},
   "jump": {"duration": 0.25, "events": [{"time": 0.1, "name": "step"}]}}}
]]

local reentrantScenarios = {}
do
    -- ---- the re-entrant kind: what callbacks do when the engine calls them ----
    -- Getters of an object's owners: a callback aims at the objects dispatched
    -- to it first, then at these.
    local ownerGetters = {"getParent", "getOwner", "getNode", "getBody", "getWorld", "getTarget", "getOriginalTarget",
                          "getShapeA", "getShapeB", "getCurrentTarget", "getArmature", "getAnimation", "getContainer",
                          "getEventDispatcher", "getActionManager", "getScheduler"}

    -- The objects a callback aims at: its arguments and the objects of the call
    -- that handed it over (the dispatched ones, counted), then their owners, the
    -- owners' owners and the running scene.
    local function aims(info, ...)
        local list, seen = {}, {}
        local function add(o)
            if #list < 16 and alive(o) and not seen[o] and type(registry[tolua.type(o)]) == "table" then
                seen[o] = true
                list[#list + 1] = o
            end
        end
        for i = 1, select("#", ...) do add((select(i, ...))) end
        for _, o in ipairs(info.holders) do add(o) end
        local dispatched = #list
        local i = 1
        while i <= #list do
            for _, getter in ipairs(ownerGetters) do
                local o = list[i]
                local f = alive(o) and o[getter]
                if type(f) == "function" then
                    local ok, owner = pcall(f, o)
                    if ok then add(owner) end
                end
            end
            i = i + 1
        end
        add(running())
        return list, dispatched
    end

    -- Ids the scenarios' scheduled functions were given, for unscheduling.
    local scheduledIds = {}
    local DT = 1 / 60
    -- What a callback does to an object it aims at, by method name: the
    -- arguments (a list, or a function answering them), or false for arguments
    -- drawn as for any call, the objects dispatched preferred.
    local disruptions = {
        removeFromParent = {}, removeFromParentAndCleanup = {true}, removeAllChildren = {},
        removeAllChildrenWithCleanup = {true}, removeChild = false, addChild = false, setParent = false, cleanup = {},
        stopAllActions = {}, stopAction = false, runAction = false, removeAllActions = {},
        removeAllActionsFromTarget = false, unscheduleUpdate = {}, unscheduleAllCallbacks = {},
        removeAllComponents = {},
        registerScriptHandler = false, unregisterScriptHandler = false, enumerateChildren = false,
        setPhysicsBody = {n = 1}, removeFromPhysicsWorld = {}, removeFromWorld = {}, removeAllShapes = {},
        removeShape = false, removeBody = false, removeAllBodies = {}, removeAllJoints = {}, step = {DT},
        queryPoint = false, queryRect = false, rayCast = false, removeEventListener = false,
        removeAllEventListeners = {}, removeEventListenersForTarget = false, dispatchEvent = false,
        setEnabled = {false},
        reloadData = {}, updateCellAtIndex = {0}, insertCellAtIndex = {0}, removeCellAtIndex = {0},
        setContentOffset = false, setUserObject = {n = 1}, stop = {}, pause = {}, play = false, playWithIndex = {0},
        update = {DT}, clearTracks = {}, setAnimation = false, setTimeScale = false, detachWithIME = {},
        attachWithIME = {}, unscheduleScriptEntry = function() return pick(scheduledIds) end,
        switchTo = function() return random(3) - 1 end, switchToAndReleaseMe = function() return random(3) - 1 end,
        setActionTimeline = false, runAnimationsForSequenceNamed = function() return pick({"intro", "idle"}) end,
        updateToFrameByTime = {0.05},
    }
    local disruptive = {}  -- per type: its methods named above
    local function disruptiveOf(typeName)
        local list = disruptive[typeName]
        if not list then
            list = {}
            for _, m in ipairs(methods(typeName)) do
                if disruptions[m.name] ~= nil then list[#list + 1] = m end
            end
            disruptive[typeName] = list
        end
        return list
    end

    local function disrupt(o, list, dispatched)
        local own = disruptiveOf(tolua.type(o))
        if #own == 0 then return false end
        local m = pick(own)
        local args = disruptions[m.name]
        if type(args) == "function" then args = {args()} end
        if args then return send(o, m.name, unpack(args, 1, args.n or #args)) end
        preferred = dispatched > 0 and list[random(dispatched)] or pick(list)
        call(recordOf(m, "method"), true, o, true)
        preferred = nil
        return true
    end

    -- The fuzzer's own hold of an object let go, and Lua's garbage collected:
    -- the engine's holds are what keep it.
    local function letGo(o)
        drop(o)
        collectgarbage()
    end

    local popScene = mg.Director.popScene
    -- popScene, which the random calls skip, while a scene is under the running one.
    local function popWhileMore()
        if fuzz.sceneCount() > 1 then popScene(director) end
    end

    local function newScene()
        local _, scene = direct("mg.Scene.create", mg.Scene.create, mg.Scene)
        return scene
    end

    -- The director's scenes: replaced (by a new scene, or by one aimed at),
    -- pushed, popped.
    local function sceneWork(list)
        local r = random(6)
        if r <= 2 then return send(director, "replaceScene", newScene()) end
        if r == 3 then return send(director, "pushScene", newScene()) end
        if r == 4 then return direct("fuzz.popScene", popWhileMore) end
        if r == 5 then return send(director, "popToRootScene") end
        for _, o in ipairs(list) do
            if objectIsKind(o, "mg.Scene") then return send(director, "replaceScene", o) end
        end
    end

    -- Typing, and touches on a node aimed at.
    local texts = {"a", "ab\n", "x\b", "\n", "\b\b", "hello"}
    local function touchOn(o, phases)
        local ok, at = send(o, "convertToWorldSpaceAR", {x = 0, y = 0})
        if not ok or type(at) ~= "table" then at = {x = random(960), y = random(640)} end
        for _, phase in ipairs(phases) do direct("fuzz.touch", fuzz.touch, phase, 1, at.x, at.y) end
    end
    local function input(o)
        if chance(0.5) then return direct("fuzz.type", fuzz.type, pick(texts)) end
        touchOn(o, {pick({0, 1, 2, 3})})
    end

    -- One thing a callback does, at an object it aims at: mostly the dispatched
    -- ones, now and then any object of the pool.
    local function act(list, dispatched)
        local o = dispatched > 0 and chance(0.6) and list[random(dispatched)] or pick(list)
        if chance(0.1) then o = objectOf() or o end
        local r = random(100)
        if r <= 50 and o and disrupt(o, list, dispatched) then return end
        if r > 50 and r <= 58 and o then return direct("fuzz.letGo", letGo, o) end
        if r > 58 and r <= 68 then return sceneWork(list) end
        if r > 68 and r <= 76 then return send(director, chance(0.3) and "drawScene" or "mainLoop") end
        if r > 76 and r <= 82 then return input(o) end
        preferred = o
        randomCall(true)
        preferred = nil
    end

    -- A callback's work: a few things done (at most two callbacks deep, and
    -- less often the more often it was called: one called every frame does not
    -- take over the run), then its answer; true first when it raises an error.
    local function react(info, acts, ...)
        if acts then
            local list, dispatched = aims(info, ...)
            for _ = 1, random(3) do
                if chance(0.2) then coroutine.wrap(act)(list, dispatched) else act(list, dispatched) end
            end
            if chance(0.05) then return true end
        end
        if info.answer then return false, info.answer(...) end
        local r = random(6)
        if r <= 2 then return false, true end
        if r == 3 then return false, false end
        if r == 4 then return false, random(20) - 1 end
        if r == 5 then return false, (...) end
        return false
    end

    reenter = function(info, ...)
        if not info.call then return nil end
        inside.allowed = inside.allowed + 1 / 1024
        local outerPreferred, outerForced, outerOwn = preferred, forced, own
        own = true
        info.turns = (info.turns or 0) + 1
        local acts = reentrant and #inCallbacks < 2 and random(info.turns) <= 4
        inCallbacks[#inCallbacks + 1] = info
        depth = depth + 1
        local results = {pcall(react, info, acts, ...)}
        local raises = results[1] and results[2] and ("raised by callback %d"):format(info.id)
        if raises then
            begin("reentrant", "lua", "error", {raises}, 1, true)
            ended()
        end
        depth = depth - 1
        inCallbacks[#inCallbacks] = nil
        preferred, forced = outerPreferred, outerForced
        if not results[1] then
            -- The fuzzer's own fault: a finding, so that it is seen.
            fuzz.findings = fuzz.findings + 1
            report(("fuzz: FINDING fuzz.lua failed in callback %d: %s"):format(info.id, tostring(results[2])))
            own = outerOwn
            return nil
        end
        local last = table.maxn(results)
        own = outerOwn
        if raises then error(raises) end
        return unpack(results, 3, last)
    end

    -- A count hook: every few hundred instructions of Lua run inside a
    -- callback (the fuzzer's own callback code included), one hostile call at
    -- an object dispatched to it (or any of the pool): the fuzzer's hold of it
    -- let go, its removal from its parent, or a frame. These calls make no
    -- calls of the fuzzer's bookkeeping: they may come between any two of
    -- its instructions.
    if reentrant and not skipped["fuzz.countHook"] then (function()  -- the block's locals are few
        local hookActs = {"release", "removal", "frame"}
        local function countHook()
            local info = inCallbacks[#inCallbacks]
            if marks.critical or not info then return end
            local holders = info.holders or {}
            local o = #holders > 0 and chance(0.7) and holders[random(#holders)] or objectOf()
            local act = pick(hookActs)
            if act == "release" and not (kept[o] and not marks.hookReleased[o] and alive(o)) then act = "removal" end
            marks.hookCalls = marks.hookCalls + 1
            fuzz.inner(("count hook in callback %d (argument %d of call %s %s): %s of %s"):format(info.id,
                info.position or 0, tostring(info.call), tostring(info.label), act,
                alive(o) and tolua.type(o) or "nothing"))
            if act == "release" then
                marks.hookReleased[o] = true
                pcall(refRelease, o)
            elseif act == "removal" then
                local remove = alive(o) and o.removeFromParent
                if type(remove) == "function" then pcall(remove, o) end
            else
                pcall(chance(0.3) and director.drawScene or director.mainLoop, director)
            end
        end
        debug.sethook(countHook, "", 300)
    end)() end

    -- ---- scenarios of the re-entrant kind: callbacks the engine soon calls ----
    local function create(class, ...)
        local ok, o = direct(registry[class] .. ".create", class.create, class, ...)
        return ok and alive(o) and o or nil
    end
    local function yes() return true end

    -- A call of a callback as an action: at once, after a delay, or repeated.
    local function callAction()
        local callFunc = create(mg.CallFunc, newCallback())
        local r = random(3)
        if r == 1 or not callFunc then return callFunc end
        local sequence = create(mg.Sequence, create(mg.DelayTime, pick({0, DT, 0.1})), callFunc)
        if r == 2 or not sequence then return sequence end
        return create(mg.RepeatForever, sequence)
    end

    -- A tree of nodes with handlers (node events, updates, actions calling back)
    -- added to the running scene; after the next frame part of it goes.
    local enterExit = {"setOnEnterCallback", "setOnExitCallback", "setonEnterTransitionDidFinishCallback",
                       "setonExitTransitionDidStartCallback"}
    local function handledNodes()
        local nodes = {create(mg.Node)}
        if not nodes[1] then return false end
        for _ = 1, random(4) do
            local child = chance(0.7) and create(mg.Node) or make("mg.Node")
            if alive(child) and send(pick(nodes), "addChild", child) then nodes[#nodes + 1] = child end
        end
        for _, node in ipairs(nodes) do
            for _ = 1, random(2) do
                local r = random(5)
                if r == 1 then send(node, "registerScriptHandler", newCallback())
                elseif r == 2 then send(node, "scheduleUpdateWithPriorityLua", newCallback(), random(3) - 2)
                elseif r == 3 then send(node, "runAction", callAction())
                elseif r == 4 then send(node, pick(enterExit), newCallback())
                else send(node, "setName", "fuzz") end
            end
        end
        send(chance(0.8) and running() or objectOf("mg.Node"), "addChild", nodes[1])
        later[#later + 1] = function()
            local node = pick(nodes)
            local r = random(4)
            if r == 1 then send(node, "removeFromParent")
            elseif r == 2 then send(node, "removeAllChildren")
            elseif r == 3 then send(nodes[1], "enumerateChildren", "//fuzz", newCallback())
            else send(node, "cleanup") end
        end
        return true
    end

    -- A scene with handlers, and children with theirs, replacing the running
    -- one (now and then through a transition) or pushed over it; after the next
    -- frame it is replaced or popped in turn.
    local function handledScene()
        local scene = newScene()
        if not alive(scene) then return false end
        send(scene, "registerScriptHandler", newCallback())
        for _ = 1, random(3) do
            local child = create(mg.Node)
            send(child, "registerScriptHandler", newCallback())
            send(scene, "addChild", child)
        end
        local next = scene
        if chance(0.3) and #transitions > 0 then
            local class = pick(transitions)
            local ok, transition = direct(class.name .. ".create", class.table.create, class.table,
                                          pick({0, DT, 0.1}), scene)
            if ok and alive(transition) then next = transition end
        end
        send(director, chance(0.3) and "pushScene" or "replaceScene", next)
        later[#later + 1] = function()
            if chance(0.5) then
                direct("fuzz.popScene", popWhileMore)
            else
                send(director, "replaceScene", newScene())
            end
        end
        return true
    end

    -- Listeners of one kind of event, on a node of the running scene or at fixed
    -- priorities, and the event dispatched at once (touches through the view).
    local function listened()
        local _, dispatcher = send(director, "getEventDispatcher")
        local node = create(mg.Node)
        if not alive(dispatcher) or not node then return false end
        send(node, "setContentSize", {width = 960, height = 640})
        send(running(), "addChild", node)
        local kind = random(5)
        for _ = 1, random(3) do
            local listener
            if kind == 1 then
                listener = create(mg.EventListenerCustom, "fuzz.event", newCallback())
            else
                local class, first, answer = ({{mg.EventListenerKeyboard, 38}, {mg.EventListenerMouse, 48},
                                               {mg.EventListenerTouchOneByOne, 40, yes},
                                               {mg.EventListenerTouchAllAtOnce, 44}})[kind - 1]
                listener = create(class[1])
                for k = class[2], class[2] + (kind == 2 and 1 or 3) do
                    if chance(0.8) then send(listener, "registerScriptHandler", newCallback(class[3]), k) end
                end
            end
            if chance(0.5) then
                send(dispatcher, "addEventListenerWithFixedPriority", listener, random(3) - 2)
            else
                send(dispatcher, "addEventListenerWithSceneGraphPriority", listener, node)
            end
        end
        if kind == 1 then
            local _, event = direct("mg.EventCustom.new", mg.EventCustom.new, mg.EventCustom, "fuzz.event")
            send(dispatcher, "dispatchEvent", event)
        elseif kind == 2 then
            local _, event = direct("mg.EventKeyboard.new", mg.EventKeyboard.new, mg.EventKeyboard, random(100),
                                    chance(0.5))
            send(dispatcher, "dispatchEvent", event)
        elseif kind == 3 then
            local _, event = direct("mg.EventMouse.new", mg.EventMouse.new, mg.EventMouse, random(4))
            send(dispatcher, "dispatchEvent", event)
        else
            touchOn(node, {0, 1, chance(0.8) and 2 or 3})
        end
        return true
    end

    -- Functions scheduled on the director's scheduler; now and then they are
    -- unscheduled after the next frame.
    local function scheduled()
        local _, scheduler = send(director, "getScheduler")
        if not alive(scheduler) then return false end
        local ids = {}
        for _ = 1, random(3) do
            local ok, id = send(scheduler, "scheduleScriptFunc", newCallback(), pick({0, DT, 0.05}), false)
            if ok and type(id) == "number" then
                ids[#ids + 1] = id
                if #scheduledIds < 64 then scheduledIds[#scheduledIds + 1] = id else scheduledIds[random(64)] = id end
            end
        end
        if chance(0.5) then
            later[#later + 1] = function()
                for _, id in ipairs(ids) do send(scheduler, "unscheduleScriptEntry", id) end
            end
        end
        return true
    end

    -- A physics world with a contact listener's four handlers: balls dropped on
    -- the ground, stepped, and queried with callbacks.
    local still = {density = 1, restitution = 0, friction = 1}
    local function physics()
        local scene = running()
        local _, world = send(scene, "getPhysicsWorld")
        if not alive(world) or chance(0.3) then
            local _, made = direct("mg.Scene.createWithPhysics", mg.Scene.createWithPhysics, mg.Scene)
            scene = made
            _, world = send(scene, "getPhysicsWorld")
            if chance(0.7) then send(director, "replaceScene", scene) end
        end
        if not alive(world) then return false end
        local listener = create(mg.EventListenerPhysicsContact)
        for kind = 53, 56 do
            if chance(0.8) then
                send(listener, "registerScriptHandler", newCallback(kind == 53 and yes or nil), kind)
            end
        end
        local _, dispatcher = send(director, "getEventDispatcher")
        send(dispatcher, "addEventListenerWithFixedPriority", listener, 1)
        local ground = create(mg.Node)
        local _, edge = direct("mg.PhysicsBody.createEdgeSegment", mg.PhysicsBody.createEdgeSegment, mg.PhysicsBody,
            {x = -500, y = 0}, {x = 500, y = 0}, still)
        send(ground, "setPhysicsBody", edge)
        send(scene, "addChild", ground)
        for _ = 1, random(3) do
            local ball = create(mg.Node)
            send(ball, "setPosition", random(100) - 50, random(12))  -- on the ground: a contact at once
            local _, body = direct("mg.PhysicsBody.createCircle", mg.PhysicsBody.createCircle, mg.PhysicsBody, 10,
                                   still)
            send(body, "setContactTestBitmask", -1)
            send(ball, "setPhysicsBody", body)
            send(scene, "addChild", ball)
        end
        for _ = 1, random(3) do send(world, "step", DT) end
        local r = random(3)
        if r == 1 then send(world, "queryPoint", newCallback(), {x = random(100) - 50, y = random(12)})
        elseif r == 2 then send(world, "queryRect", newCallback(), {x = -60, y = -10, width = 120, height = 60})
        else send(world, "rayCast", newCallback(), {x = -60, y = 5}, {x = 60, y = 5}) end
        return true
    end

    -- A table view whose data source and delegate are callbacks, loaded, and
    -- scrolled or changed after the next frame.
    local function tableView()
        local view = create(mg.TableView, {width = 100, height = 200})
        if not view then return false end
        local count = random(30)
        send(view, "registerScriptHandler", newCallback(function() return count end), 8)
        send(view, "registerScriptHandler", newCallback(function() return 20, 40 end), 6)
        send(view, "registerScriptHandler", newCallback(function(t)
            local _, cell = send(t, "dequeueCell")
            if not alive(cell) then _, cell = direct("mg.TableViewCell.new", mg.TableViewCell.new, mg.TableViewCell) end
            return cell
        end), 7)
        for _, kind in ipairs({0, 2, 3, 4, 5}) do
            if chance(0.6) then send(view, "registerScriptHandler", newCallback(), kind) end
        end
        send(running(), "addChild", view)
        send(view, "reloadData")
        later[#later + 1] = function()
            local r = random(4)
            if r == 1 then send(view, "setContentOffset", {x = 0, y = -random(600)})
            elseif r == 2 then send(view, "reloadData")
            elseif r == 3 then
                send(view, pick({"updateCellAtIndex", "insertCellAtIndex", "removeCellAtIndex"}), random(4) - 1)
            else touchOn(view, {0, 2}) end
        end
        return true
    end

    -- A text field or an edit box with a listener, typed into.
    local function typedInto()
        if chance(0.5) then
            local field = create(mgui.TextField)
            if not field then return false end
            send(field, "addEventListener", newCallback())
            send(running(), "addChild", field)
            send(field, "attachWithIME")
        else
            local box = create(mgui.EditBox, {width = 200, height = 40}, create(mgui.Scale9Sprite))
            if not box then return false end
            send(box, "registerScriptEditBoxHandler", newCallback())
            send(box, "setPosition", 480, 320)
            send(running(), "addChild", box)
            touchOn(box, {0, 2})
        end
        direct("fuzz.type", fuzz.type, pick(texts))
        later[#later + 1] = function() direct("fuzz.type", fuzz.type, pick(texts)) end
        return true
    end

    -- A widget with touch and click listeners, pressed.
    local function pressed()
        local widget = create(mgui.Layout)
        if not widget then return false end
        send(widget, "setContentSize", {width = 100, height = 100})
        send(widget, "setTouchEnabled", true)
        send(widget, "setPosition", random(800), random(500))
        send(widget, "addTouchEventListener", newCallback())
        send(widget, "addClickEventListener", newCallback())
        send(chance(0.7) and running() or objectOf("mgui.Widget"), "addChild", widget)
        touchOn(widget, {0, chance(0.5) and 1 or 2, 2})
        return true
    end

    -- Data files of the animation scenarios, in the run's folder.
    local dataFile, animationData = dataFiles.path, dataFiles
    animationData.listeners = {"setStartListener", "setEndListener", "setCompleteListener", "setEventListener"}

    -- An armature whose movement and frame events call back, or a skeleton whose
    -- track events do, animating in the running scene (now and then at a huge
    -- speed).
    local function animated()
        if chance(0.5) then
            local _, manager = direct("mgs.ArmatureDataManager.getInstance", mgs.ArmatureDataManager.getInstance,
                                      mgs.ArmatureDataManager)
            local _, known = send(manager, "getAnimationData", "fuzzhero")
            if not alive(known) then send(manager, "addArmatureFileInfo", dataFile("fuzzhero.json", animationData.armature)) end
            local armature = create(mgs.Armature, "fuzzhero")
            local _, animation = send(armature, "getAnimation")
            if not alive(animation) then return false end
            send(animation, "setMovementEventCallFunc", newCallback())
            send(animation, "setFrameEventCallFunc", newCallback())
            send(running(), "addChild", armature)
            send(animation, "play", pick({"walk", "wave"}))
            if chance(0.2) then send(animation, "setSpeedScale", pick({10, 1e7})) end
        else
            local json = dataFile("fuzzskeleton.json", animationData.skeleton)
            local atlas = dataFile("fuzzskeleton.atlas", "fuzz.png\nsize: 64,64\nbody\n  xy: 0, 0\n")
            local skeleton = create(sp.SkeletonAnimation, json, atlas)
            if not skeleton then return false end
            for kind = 0, 3 do
                if chance(0.5) then send(skeleton, "registerSpineEventHandler", newCallback(), kind) end
            end
            if chance(0.5) then send(skeleton, pick(animationData.listeners), newCallback()) end
            send(skeleton, "setAnimation", 0, pick({"walk", "jump"}), chance(0.7))
            if chance(0.2) then send(skeleton, "setTimeScale", pick({10, 1e7})) end
            send(running(), "addChild", skeleton)
        end
        return true
    end

    -- Scenarios of engine work that goes on after it let its object's last
    -- owner go (one table: the main chunk's locals are few).
    local lettingGo = {}

    -- Objects whose only owner is their running actions once the fuzzer lets
    -- them go: a node or a timeline node, or a graph's root (its animation
    -- manager its user object), taken out of the tree without cleanup. After
    -- the next frame a call stops their actions and goes on with them.
    function lettingGo.heldByActions()
        local sequences = {"intro", "idle"}
        local node, restart, reader
        if chance(0.4) then
            local graph = dataFile("fuzzgraph.graph", [==[
            {"root": {"class": "Layer", "keyframes": {"intro": {"position": [[0, 0, 0], [0.1, 50, 0]]}}, "children": [
               {"class": "Sprite", "keyframes": {"idle": {"rotation": [[0, 0], [0.1, 90]]}}}]},
             "sequences": [
               {"name": "intro", "duration": 0.1, "next": "idle", "callbacks": [{"time": 0.05, "name": "mid"}]},
               {"name": "idle", "duration": 0.1, "callbacks": [{"time": 0.05, "name": "mid"}]}]}
            ]==])
            reader = select(2, send(create(mg.MGBProxy), "createMGBReader"))
            local _, root = send(reader, "load", graph)
            local _, manager = send(reader, "getActionManager")
            if not alive(root) or not alive(manager) then return false end
            send(manager, "setCallFuncForLuaCallbackNamed", create(mg.CallFunc, newCallback()), "1:mid")
            send(manager, "runAnimationsForSequenceNamed", pick(sequences))
            node = root
            restart = function() send(manager, "runAnimationsForSequenceNamed", pick(sequences)) end
        elseif chance(0.5) then
            node = create(mgs.ActionTimelineNode, create(mg.Node), create(mgs.ActionTimeline))
            restart = function() send(node, "setActionTimeline", create(mgs.ActionTimeline)) end
        else
            node = create(mg.Node)
            restart = function() send(node, "runAction", callAction()) end
        end
        if not node then return false end
        send(node, "registerScriptHandler", newCallback())
        -- A graph's root runs its sequence, a timeline node its timeline: now
        -- and then those alone hold them.
        if tolua.type(node) == "mg.Node" or chance(0.5) then
            send(node, "runAction", callAction())
            send(node, "runAction", create(mg.RepeatForever, create(mg.RotateBy, DT, 10)))
        end
        send(running(), "addChild", node)
        later[#later + 1] = function()
            send(node, "removeFromParent", false)
            direct("fuzz.letGo", letGo, node)
            if alive(reader) then direct("fuzz.letGo", letGo, reader) end  -- it holds the graph's root
            local stop = pick({"stopAllActions", "cleanup", "removeFromParent"})
            if chance(0.5) then send(node, stop) end
            restart()
            later[#later + 1] = function() send(node, stop) end
        end
        return true
    end

    -- A layer multiplex whose layers' handlers call back, switched (and its
    -- layers let go) now and after the next frame.
    function lettingGo.multiplexed()
        local switches = {"switchTo", "switchToAndReleaseMe"}
        local layers = {}
        for i = 1, 3 do
            layers[i] = create(mg.Layer)
            send(layers[i], "registerScriptHandler", newCallback())
        end
        local multiplex = create(mg.LayerMultiplex, unpack(layers))
        if not multiplex then return false end
        send(chance(0.8) and running() or objectOf("mg.Node"), "addChild", multiplex)
        send(multiplex, pick(switches), random(3) - 1)
        later[#later + 1] = function()
            if chance(0.5) then direct("fuzz.letGo", letGo, multiplex) end
            send(multiplex, pick(switches), random(3) - 1)
        end
        return true
    end

    -- A table argument whose reads run Lua while the binding converts it: a
    -- proxy whose every read goes through __index, or the table itself with
    -- an __index for the keys it lacks. A read now and then acts on the
    -- object the call is made on (or on any of the pool): takes it out of
    -- its parent, lets the fuzzer's hold of it go and collects, runs a frame;
    -- in the re-entrant kind it is a callback as any other.
    do
        local hostileActs = 0
        local function hostileAct(first)
            local o = alive(first) and chance(0.7) and first or objectOf()
            if reentrant then
                handed = handed + 1
                local info = {id = handed, call = calls, label = "__index of an argument", position = 0, holders = {o}}
                if own then pcall(reenter, info, o) else reenter(info, o) end
                return
            end
            local r = random(4)
            if r == 1 and alive(o) and type(o.removeFromParent) == "function" then pcall(o.removeFromParent, o)
            elseif r == 2 and alive(o) then
                drop(o)
                collectgarbage()
            elseif r == 3 then pcall(director.mainLoop, director)
            elseif alive(o) and type(o.removeAllChildren) == "function" then pcall(o.removeAllChildren, o) end
        end
        tables.hostile = function(t)
            if skipped["fuzz.hostileTables"] or not chance(0.1) then return t end
            local first, reads = currentFirst, 0
            local function index(_, key)
                reads = reads + 1
                if reads <= 3 and hostileActs < 50 and chance(0.5) then
                    hostileActs = hostileActs + 1
                    hostileAct(first)
                    hostileActs = hostileActs - 1
                end
                return rawget(t, key)
            end
            if chance(0.5) then return setmetatable({}, {__index = index}) end
            if t == loop or getmetatable(t) then return t end
            return setmetatable(t, {__index = index})
        end
    end

    -- By name; --skip fuzz.NAME leaves one out.
    if reentrant then
        -- Lua that the engine runs without a handler acts as a callback does:
        -- finalizers of values left for the collector (run by any allocation,
        -- the engine's included), and now and then the globals' metamethods
        -- (the engine asks __index for the error hook as it sets up a call),
        -- each one callback that acts less often the more often it runs.
        do
            -- A callback's run: where the fuzzer's own code runs, it keeps its
            -- error to itself.
            local function unhandled(label)
                handed = handed + 1
                local info = {id = handed, call = calls, label = label, position = 0, holders = {}}
                return function()
                    if own then pcall(reenter, info) else reenter(info) end
                end
            end
            if not skipped["fuzz.finalized"] then
                reentrantScenarios[#reentrantScenarios + 1] = {name = "finalized", run = function()
                    for _ = 1, random(3) do
                        local run = unhandled("finalizer")
                        getmetatable(newproxy(true)).__gc = function()
                            if reentrant then run() end
                        end
                    end
                    return true
                end}
            end
            if not skipped["fuzz.globals"] then
                local index, newindex = unhandled("__index of the globals"), unhandled("__newindex of the globals")
                setmetatable(_G, {
                    __index = function()
                        if reentrant and chance(0.02) then index() end
                    end,
                    __newindex = function(t, key, value)
                        rawset(t, key, value)
                        if reentrant and chance(0.02) then newindex() end
                    end,
                })
            end
        end
        do
            -- Finalizers left pending (half of them raising errors while the
            -- engine's function of a call runs) just before engine work that
            -- pushes values for callbacks: touches, contacts. The collector runs
            -- at full pace until the first of them sets its pace back.
            local pause = collectgarbage("setpause", 200)
            local stepmul = collectgarbage("setstepmul", 200)
            collectgarbage("setpause", pause)
            collectgarbage("setstepmul", stepmul)
            local pending = 0
            reentrantScenarios[#reentrantScenarios + 1] = {name = "finalizedPushes", run = function()
                if pending > 0 or skipped["fuzz.finalizedPushes"] then return false end
                local function leave()  -- a function of its own: no slot of the caller keeps them
                    for _ = 1, random(3) do
                        local fails = chance(0.5)
                        pending = pending + 1
                        getmetatable(newproxy(true)).__gc = function()
                            pending = pending - 1
                            collectgarbage("setpause", pause)
                            collectgarbage("setstepmul", stepmul)
                            if fails and not own then error("fuzz: a finalizer raises") end
                        end
                    end
                end
                leave()
                collectgarbage("setpause", 0)
                collectgarbage("setstepmul", 0)
                if chance(0.5) then touchOn(objectOf("mg.Node") or running(), {0, 1, 2, 3}) else physics() end
                return true
            end}
            -- Strict globals (reading an unknown global raises) until the next batch.
            local strict
            reentrantScenarios[#reentrantScenarios + 1] = {name = "strictGlobals", run = function()
                if strict or skipped["fuzz.strictGlobals"] then return false end
                local before = getmetatable(_G)
                strict = true
                setmetatable(_G, {
                    __index = function(_, key) error("fuzz: strict globals have no " .. tostring(key), 2) end,
                    __newindex = before and before.__newindex,
                })
                later[#later + 1] = function()
                    setmetatable(_G, before)
                    strict = false
                end
                return true
            end}
        end
        for name, scenario in pairs({handledNodes = handledNodes, handledScene = handledScene, listened = listened,
                                     scheduled = scheduled, physics = physics, tableView = tableView,
                                     typedInto = typedInto, pressed = pressed, animated = animated,
                                     heldByActions = lettingGo.heldByActions, multiplexed = lettingGo.multiplexed}) do
            if not skipped["fuzz." .. name] then
                reentrantScenarios[#reentrantScenarios + 1] = {name = name, run = scenario}
            end
        end
        table.sort(reentrantScenarios, function(a, b) return a.name < b.name end)
    end
end

-- The scenarios by name; --skip fuzz.NAME leaves one out.
local scenarios = {}
for name, scenario in pairs({nestedScenes = nestedScenes, actionTimes = actionTimes, schedulerSwap = schedulerSwap,
                             sharedGrid = sharedGrid}) do
    if not skipped["fuzz." .. name] then scenarios[#scenarios + 1] = {name = name, run = scenario} end
end
table.sort(scenarios, function(a, b) return a.name < b.name end)

randomCall = function(nested)
    if not nested then
        if #demand > 0 and chance(0.6) then
            make(table.remove(demand, 1))
            return
        end
        local r = random(1000)
        if r <= 12 and chain() then return end
        if r > 12 and r <= 20 and swap() then return end
        if r > 20 and r <= 24 and swapBack() then return end
        if r > 24 and r <= 26 and gift() then return end
        if r > 26 and r <= 34 and #scenarios > 0 and pick(scenarios).run() then return end
        if r > 34 and r <= 184 and #reentrantScenarios > 0 and pick(reentrantScenarios).run() then return end
    end
    local r = random(10)
    if r <= 4 and methodCall(nested) then
    elseif r <= 8 or #moduleEntries == 0 then
        entryCall(pick(classEntries), nested)
    else
        entryCall(pick(moduleEntries), nested)
    end
    if not nested then wanted() end
end

-- The first calls: every constructor a few times (so that objects of most
-- classes exist), then every function once in each form.
local planned = {}
for _, e in ipairs(creators) do
    for _ = 1, 12 do planned[#planned + 1] = function() entryCall(e, false, e.class.table) end end
end
for _, e in ipairs(classEntries) do
    planned[#planned + 1] = function() entryCall(e, false) end
    if not e.field then
        planned[#planned + 1] = function()
            local o = objectOf(e.class.name)
            if o then call(recordOf(e, "method"), true, o) else entryCall(e, false) end
        end
    end
end
for _, e in ipairs(moduleEntries) do
    planned[#planned + 1] = function() entryCall(e, false) end
end

local skippedCount = 0
for _ in pairs(skip) do skippedCount = skippedCount + 1 end
report(("fuzz: seed %d, %d calls: %d classes, %d class functions, %d other functions, %d skipped"):format(
    options.seed, options.calls, #classes, #classEntries, #moduleEntries, skippedCount))

-- ---- the sweep (options.sweep) ----
-- After the first calls (and options.calls random ones) have taught argument
-- kinds and made objects of most classes, every function of the listing in
-- turn (options.from, options.count, every options.every-th of them, the
-- slice of options.slice, or those of options.only) is called with
-- arguments it accepts: up to ATTEMPTS draws, each with its objects made
-- anew, until one call succeeds (one that answers more than nil, when a few
-- more draws find one). That call is then made again and again, with
-- objects made anew each time (by the seeds below for types no creator
-- makes from drawn arguments, with state: bodies with joints in a world
-- that steps, an exchanged request, a linked program, a view with a touch
-- down, running animations with listeners; nodes get children), retained by
-- the sweep and left with no other owner the sweep knows of (the autorelease
-- pool drained), and a finalizer armed to run at the first point after the
-- Nth allocation on Lua's heap inside the call where the collector may run
-- (fuzz.sweepCall): N = 0, 1, 2... until a call ends before its finalizer
-- ran. The finalizer does one act: it releases the call's objects (the
-- sweep's holds) and removes them from their parents, now their last
-- owners; empties the lists they own (their removeAll..., clear...,
-- stopAll... methods, removeFromParent; a body's joints deleted); replaces
-- what they keep (the setter paired with the function's name, a node's
-- name, every text, list and map they keep that a setter of theirs sets,
-- the file search paths and resolution orders, the director's view); or
-- raises an error. After each call a few getters of the objects it
-- answered, also in lists, are called. A crash names the function, N and
-- the act. Before the first calls the drivers (main.cpp) are swept the same
-- way, see "the drivers" below.
local sweepBatch, driverBatch
if options.sweep then sweepBatch, driverBatch = (function()  -- a function of its own: the main chunk's locals are few
    local ATTEMPTS, CAP, SILENT_DRAWS = 24, options.cap, 6
    local actNames = {}
    for act in options.acts:gmatch("[^,]+") do actNames[#actNames + 1] = act end
    local only = {}
    for _, label in ipairs(options.only) do only[label] = true end
    -- The argument and result shapes of the generated functions
    -- (options.signatures): label -> {kind, shapes = {{token...}...}, result}.
    -- The first draws of a function take its shapes in turn, with values of
    -- each token's form; the slice chooses functions by their result shape.
    local declared = {}
    do
        local input = options.signatures ~= "" and io.open(options.signatures)
        if options.signatures ~= "" and not input then error("fuzz: cannot read " .. options.signatures) end
        if input then
            for line in input:lines() do
                local label, kind, shapes, result = line:match("^([^\t]+)\t([^\t]+)\t([^\t]*)\t([^\t]+)$")
                if label then
                    local list = {}
                    for shape in (shapes .. ";"):gmatch("([^;]*);") do
                        local tokens = {}
                        for token in shape:gmatch("[^,]+") do tokens[#tokens + 1] = token:gsub("!$", "") end
                        list[#list + 1] = tokens
                    end
                    declared[label] = {kind = kind, shapes = list, result = result}
                end
            end
            input:close()
        end
    end

    -- The functions swept: their numbers are places in the whole list, so
    -- that slices of one run name the same ones. The slice (options.slice
    -- N > 0) takes every hand-written function (any the signatures do not
    -- name), every generated one whose result is pushed from a copy (a text,
    -- a record, a list or map of values or of objects) and every Nth of each
    -- other result shape; options.part I/M, the Ith of every M of them.
    local copiedResults = {text = true, record = true, values = true, objects = true}
    local shapeCounts = {}
    local function inSlice(e)
        if options.slice <= 0 then return true end
        local d = declared[e.label]
        if not d or copiedResults[d.result] then return true end
        shapeCounts[d.result] = (shapeCounts[d.result] or 0) + 1
        return shapeCounts[d.result] % options.slice == 1 % options.slice
    end
    local swept = {}
    local last = options.count >= 0 and options.from + options.count - 1 or #entries
    local chosen = 0
    for index = options.from, math.min(last, #entries), options.every do
        local e = entries[index]
        if (#options.only == 0 or only[e.label]) and not skip[e.fn] and not skipped[e.label] and
            e.owner ~= "fuzz.drive" and inSlice(e) then
            chosen = chosen + 1
            if chosen % options.parts == options.part % options.parts then
                swept[#swept + 1] = {index = index, entry = e}
            end
        end
    end

    local textsAsNumbers  -- defined below
    local function seedOf(label, attempt)
        local h = 5381
        for i = 1, #label do h = (h * 33 + label:byte(i)) % 1048573 end
        return h + attempt * 1048573
    end

    local function isObject(v) return type(v) == "userdata" and alive(v) and type(registry[tolua.type(v)]) == "table" end

    -- Methods of a type whose names match a pattern, by name.
    local matching = {}
    local function methodsMatching(typeName, key, test)
        local byKey = tableAt(matching, key)
        local list = byKey[typeName]
        if not list then
            list = {}
            for _, m in ipairs(methods(typeName)) do
                if test(m.name) then list[#list + 1] = m end
            end
            byKey[typeName] = list
        end
        return list
    end
    local function isEmptier(name)
        return name:find("^removeAll") or name:find("^clear") or name:find("^stopAll") or
               name:find("^unscheduleAll") or name:find("^removeFromParent")
    end
    local function isGetter(name) return name:find("^get") or name:find("^is") end

    local function copy(v, depth)
        if type(v) ~= "table" or depth > 3 then return v end
        local t = {}
        for k, x in pairs(v) do t[k] = copy(x, depth + 1) end
        return t
    end

    -- The run's holds let go once it ended, the nodes it ran stopped first.
    local function letGoOfHolds(holds)
        for _, hold in ipairs(holds) do
            if hold.entered and alive(hold.o) then fuzz.exitNode(hold.o) end
            if not hold.released and alive(hold.o) then
                hold.released = true
                pcall(refRelease, hold.o)
            end
        end
    end

    -- What the acts do, given the run: its objects, the sweep's holds, the
    -- replacements made ready before the call.
    local acts = {}
    local function letGoOf(run, o)
        for _, hold in ipairs(run.held) do
            if hold.o == o and not hold.released and alive(o) then
                hold.released = true
                pcall(refRelease, o)
            end
        end
    end
    local removeFromParent, getJoints, getWorld, removeJoint = mg.Node.removeFromParent, mg.PhysicsBody.getJoints,
                                                                mg.PhysicsBody.getWorld, mg.PhysicsWorld.removeJoint
    local director = mg.Director:getInstance()
    local getOpenGLView, setOpenGLView = mg.Director.getOpenGLView, mg.Director.setOpenGLView
    local createView, viewRect = mg.GLViewImpl.createWithRect, {x = 0, y = 0, width = 960, height = 640}
    -- The sweep's holds let go; then the nodes among the objects are removed
    -- from their parents, which the release leaves their last owners.
    function acts.release(run)
        for _, hold in ipairs(run.held) do letGoOf(run, hold.o) end
        for _, o in ipairs(run.objects) do
            if objectIsKind(o, "mg.Node") then pcall(removeFromParent, o) end
        end
    end
    -- The objects' lists emptied (their removeAll..., clear..., stopAll...
    -- methods, removeFromParent), and the joints of bodies deleted while
    -- the bodies live.
    function acts.empty(run)
        for _, o in ipairs(run.objects) do
            if objectIsKind(o, "mg.PhysicsBody") then
                local okJoints, joints = pcall(getJoints, o)
                local okWorld, world = pcall(getWorld, o)
                for _, joint in ipairs(okJoints and okWorld and alive(world) and joints or {}) do
                    pcall(removeJoint, world, joint)
                end
            end
            for _, m in ipairs(alive(o) and methodsMatching(tolua.type(o), "empty", isEmptier) or {}) do
                if alive(o) and not pcall(m.fn, o) and alive(o) and not pcall(m.fn, o, true) then
                    for _, other in ipairs(run.objects) do
                        if other ~= o and alive(other) and alive(o) and pcall(m.fn, o, other) then break end
                    end
                end
            end
        end
    end
    -- What the objects keep replaced through their own setters, and the
    -- director's view, when it is one of them, by a new one (the run's hold
    -- of the old one let go, so that the director's release is its last).
    function acts.replace(run)
        for _, r in ipairs(run.replacements) do
            if alive(r.o) then pcall(r.setter, r.o, r.value) end
        end
        local ok, view = pcall(getOpenGLView, director)
        if ok and alive(view) and run.isObject[view] then
            local made, new = pcall(createView, mg.GLViewImpl, "sweep", viewRect)
            if made and alive(new) and pcall(setOpenGLView, director, new) then letGoOf(run, view) end
        end
    end
    function acts.error() error("fuzz: a finalizer raises") end
    for _, act in ipairs(actNames) do
        if not acts[act] then error("fuzz: no act " .. act .. " (release, empty, replace, error)") end
    end

    -- What a setter is given before the call, so that what the object keeps
    -- is on the heap (a long text, a list or map with entries), and the value
    -- its replacement sets, so that what was kept is let go: a longer text, a
    -- longer list, an empty map, an object of the same type made anew (held
    -- by the run).
    local LONG_TEXT, LONGER_TEXT = ("sweep text "):rep(4), ("replaced text "):rep(16)
    local function isEmpty(t)
        for _ in pairs(t) do return false end
        return true
    end
    local function replacementFor(o, getter, setter, run)
        local ok, v = pcall(getter, o)
        if not ok then return nil end
        if type(v) == "string" then
            pcall(setter, o, LONG_TEXT)
            return LONGER_TEXT
        end
        if type(v) == "table" then
            if isEmpty(v) and not pcall(setter, o, {"sweep/a/", "sweep/b/"}) then
                pcall(setter, o, {sweep = "value", other = "value"})
            end
            -- A list longer than the one kept (its storage grows anew), a map
            -- with none (its entries go).
            local okNow, now = pcall(getter, o)
            now = okNow and type(now) == "table" and now or v
            if #now == 0 then return {} end
            local longer = copy(now, 1)
            for i = 1, 16 do longer[#longer + 1] = type(now[1]) == "string" and ("replaced/%d/"):format(i) or now[1] end
            return longer
        end
        if isObject(v) and isKind(tolua.type(v), "mg.Ref") then
            local made = make(tolua.type(v))
            if isObject(made) and pcall(refRetain, made) then
                run.held[#run.held + 1] = {o = made, released = false}
                return made
            end
        end
        return nil
    end
    -- Per type: its setX methods that have a getX (or isX), as {name = X,
    -- setter, getter}, and those of them whose getter answered a text, a
    -- list or a map (what an object keeps on the heap).
    local pairsOf, keepsOf = {}, {}
    local function setterPairs(typeName)
        local list = pairsOf[typeName]
        if not list then
            list = {}
            local byName = {}
            for _, m in ipairs(methods(typeName)) do byName[m.name] = m.fn end
            for _, m in ipairs(methods(typeName)) do
                local name = m.name:match("^set(.+)")
                local getter = name and (byName["get" .. name] or byName["is" .. name])
                if getter then list[#list + 1] = {name = name, setter = m.fn, getter = getter} end
            end
            pairsOf[typeName] = list
        end
        return list
    end
    local function isKeptOnTheHeap(v)
        if type(v) == "string" then return true end
        if type(v) ~= "table" or isClass(v) then return false end
        if #v > 0 then return true end
        for _, x in pairs(v) do
            if type(x) ~= "number" and type(x) ~= "boolean" then return true end
        end
        return false
    end
    local function keptPairs(o)
        local typeName = tolua.type(o)
        local list = keepsOf[typeName]
        if not list then
            list = {}
            for _, p in ipairs(setterPairs(typeName)) do
                local ok, v = pcall(p.getter, o)
                if ok and isKeptOnTheHeap(v) then list[#list + 1] = p end
            end
            keepsOf[typeName] = list
        end
        return list
    end
    -- The replacements of the replace act: for each object, what the
    -- setters paired with the function's name and with "Name" set (texts,
    -- lists, maps, objects), and every text, list and map it keeps that a
    -- setter of its own sets.
    local function prepareReplacements(run, entry)
        local stem = entry.name:match("^get(.+)") or entry.name:match("^is(.+)") or entry.name:match("^set(.+)")
        for _, o in ipairs(run.objects) do
            local chosen = {}
            for _, name in ipairs({stem or false, stem ~= "Name" and "Name" or false}) do
                local setter = name and o["set" .. name]
                local getter = name and (o["get" .. name] or o["is" .. name])
                if type(setter) == "function" and type(getter) == "function" then
                    chosen[setter] = true
                    local value = replacementFor(o, getter, setter, run)
                    if value ~= nil then
                        run.replacements[#run.replacements + 1] = {o = o, setter = setter, value = value}
                    end
                end
            end
            for _, p in ipairs(keptPairs(o)) do
                if not chosen[p.setter] and alive(o) then
                    local ok, v = pcall(p.getter, o)
                    local value = ok and isKeptOnTheHeap(v) and replacementFor(o, p.getter, p.setter, run)
                    if value ~= nil and value ~= false and not isObject(value) then
                        run.replacements[#run.replacements + 1] = {o = o, setter = p.setter, value = value}
                    end
                end
            end
        end
        -- The engine's own lists: put back after the call.
        local okFiles, files = pcall(mg.FileUtils.getInstance, mg.FileUtils)
        if okFiles and alive(files) then
            local okPaths, paths = pcall(files.getSearchPaths, files)
            local okOrder, order = pcall(files.getSearchResolutionsOrder, files)
            if okPaths and okOrder and type(paths) == "table" and type(order) == "table" then
                run.restore = {files, paths, order}
                local morePaths, moreOrder = copy(paths, 1), copy(order, 1)
                morePaths[#morePaths + 1] = "replaced/"
                moreOrder[#moreOrder + 1] = "replaced/"
                run.replacements[#run.replacements + 1] = {o = files, setter = files.setSearchPaths, value = morePaths}
                run.replacements[#run.replacements + 1] = {o = files, setter = files.setSearchResolutionsOrder,
                                                           value = moreOrder}
            end
        end
    end

    -- Objects of types that no creator call makes from drawn arguments (a
    -- physics scene's world and joints, objects made from data files), made
    -- anew for each call from files in the run's folder; hold(o) makes the
    -- run hold an owner, which the release act lets go with the others.
    local seeds = {}
    do
        local file = dataFiles.path
        -- A scene with a world and two bodies on nodes, running as the
        -- scenes of a transition run: the bodies are in its world.
        local function physicsScene(hold)
            local scene = mg.Scene:createWithPhysics()
            hold(scene, true)
            local bodies = {}
            for i = 1, 2 do
                local node = mg.Node:create()
                local body = mg.PhysicsBody:createCircle(10)
                node:setPhysicsBody(body)
                node:setPosition(i * 30, 0)
                scene:addChild(node)
                bodies[i] = body
            end
            scene:getPhysicsWorld():step(1 / 60)
            return scene, bodies[1], bodies[2]
        end
        local origin, right = {x = 0, y = 0}, {x = 30, y = 0}
        local joints = {
            ["mg.PhysicsJointPin"] = function(a, b) return mg.PhysicsJointPin:construct(a, b, origin) end,
            ["mg.PhysicsJointFixed"] = function(a, b) return mg.PhysicsJointFixed:construct(a, b, origin) end,
            ["mg.PhysicsJointDistance"] = function(a, b) return mg.PhysicsJointDistance:construct(a, b, origin, right) end,
            ["mg.PhysicsJointLimit"] = function(a, b) return mg.PhysicsJointLimit:construct(a, b, origin, right, 1, 50) end,
            ["mg.PhysicsJointSpring"] = function(a, b) return mg.PhysicsJointSpring:construct(a, b, origin, right, 5, 1) end,
            ["mg.PhysicsJointGroove"] = function(a, b) return mg.PhysicsJointGroove:construct(a, b, origin, right, right) end,
            ["mg.PhysicsJointRotarySpring"] = function(a, b) return mg.PhysicsJointRotarySpring:construct(a, b, 5, 1) end,
            ["mg.PhysicsJointRotaryLimit"] = function(a, b) return mg.PhysicsJointRotaryLimit:construct(a, b, 0, 1) end,
            ["mg.PhysicsJointRatchet"] = function(a, b) return mg.PhysicsJointRatchet:construct(a, b, 0, 1) end,
            ["mg.PhysicsJointGear"] = function(a, b) return mg.PhysicsJointGear:construct(a, b, 0, 2) end,
            ["mg.PhysicsJointMotor"] = function(a, b) return mg.PhysicsJointMotor:construct(a, b, 1) end,
        }
        joints["mg.PhysicsJoint"] = joints["mg.PhysicsJointPin"]
        for typeName, construct in pairs(joints) do
            seeds[typeName] = function(hold)
                local scene, a, b = physicsScene(hold)
                local joint = construct(a, b)
                scene:getPhysicsWorld():addJoint(joint)
                return joint
            end
        end
        seeds["mg.PhysicsWorld"] = function(hold) return physicsScene(hold):getPhysicsWorld() end
        -- Shapes of each kind on a body in a world.
        local triangle = {{x = 0, y = 0}, {x = 20, y = 0}, {x = 0, y = 20}}
        local shapes = {
            ["mg.PhysicsShapeBox"] = function() return mg.PhysicsShapeBox:create({width = 10, height = 10}) end,
            ["mg.PhysicsShapeCircle"] = function() return mg.PhysicsShapeCircle:create(5) end,
            ["mg.PhysicsShapePolygon"] = function() return mg.PhysicsShapePolygon:create(triangle) end,
            ["mg.PhysicsShapeEdgeBox"] = function() return mg.PhysicsShapeEdgeBox:create({width = 10, height = 10}) end,
            ["mg.PhysicsShapeEdgeSegment"] = function() return mg.PhysicsShapeEdgeSegment:create(origin, right) end,
            ["mg.PhysicsShapeEdgeChain"] = function() return mg.PhysicsShapeEdgeChain:create(triangle) end,
            ["mg.PhysicsShapeEdgePolygon"] = function() return mg.PhysicsShapeEdgePolygon:create(triangle) end,
        }
        shapes["mg.PhysicsShape"] = shapes["mg.PhysicsShapeBox"]
        for typeName, create in pairs(shapes) do
            seeds[typeName] = function(hold)
                local _, body = physicsScene(hold)
                local shape = create()
                body:addShape(shape)
                return shape
            end
        end
        -- A body in a world, joined to another.
        -- A body in a world that has stepped, joined to another three times
        -- (the joints' values left to the collector: their pushes make new ones).
        seeds["mg.PhysicsBody"] = function(hold)
            local scene, a, b = physicsScene(hold)
            local world = scene:getPhysicsWorld()
            for _, kind in ipairs({"mg.PhysicsJointPin", "mg.PhysicsJointDistance", "mg.PhysicsJointSpring"}) do
                world:addJoint(joints[kind](a, b))
            end
            return a
        end
        -- Its class has no Lua base to retain it by: Lua owns it, and the run's objects' collection lets it go.
        seeds["mg.TMXMapInfo"] = function()
            local info = mg.TMXMapInfo:createWithXML([[<?xml version="1.0"?>
<map version="1.0" orientation="orthogonal" width="2" height="1" tilewidth="16" tileheight="16">
 <properties><property name="title" value="sweep"/></properties>
 <tileset firstgid="1" name="ground" tilewidth="16" tileheight="16"><image source="tiles.png" width="32" height="16"/></tileset>
 <layer name="ground" width="2" height="1"><data encoding="csv">1,2</data></layer>
 <objectgroup name="spawns"><object id="1" name="start" x="16" y="8"/></objectgroup>
</map>]], options.folder)
            takeOwnership(info)
            return info
        end
        -- sweep.png is the picture main.cpp wrote in the run's folder.
        local mapText = [[<?xml version="1.0"?>
<map version="1.0" orientation="orthogonal" width="2" height="1" tilewidth="16" tileheight="16">
 <tileset firstgid="1" name="ground" tilewidth="16" tileheight="16"><image source="sweep.png" width="32" height="16"/></tileset>
 <layer name="ground" width="2" height="1"><data encoding="csv">1,2</data></layer>
 <objectgroup name="spawns"><object id="1" name="start" x="16" y="8"/></objectgroup>
</map>]]
        seeds["mg.TMXTiledMap"] = function() return mg.TMXTiledMap:createWithXML(mapText, options.folder) end
        seeds["mgexp.TMXTiledMap"] = function() return mgexp.TMXTiledMap:createWithXML(mapText, options.folder) end
        seeds["mg.SpriteBatchNode"] = function()
            local batch = mg.SpriteBatchNode:create(options.folder .. "/sweep.png")
            if batch then batch:addChild(mg.Sprite:createWithTexture(batch:getTexture())) end
            return batch
        end
        seeds["mg.MotionStreak"] = function()
            return mg.MotionStreak:create(1, 1, 4, {r = 255, g = 0, b = 0}, options.folder .. "/sweep.png")
        end
        seeds["mg.CallFunc"] = function() return mg.CallFunc:create(function() end) end
        seeds["mg.PUParticleSystem3D"] = function() return mg.PUParticleSystem3D:create() end
        seeds["mg.ParticleSystem3D"] = seeds["mg.PUParticleSystem3D"]
        seeds["mg.GLProgramState"] = function() return mg.GLProgramState:getOrCreateWithGLProgramName("ShaderPositionColor") end
        seeds["mg.ProgressTimer"] = function() return mg.ProgressTimer:create(mg.Sprite:create()) end
        local function sprite3D(hold)
            local sprite = mg.Sprite3D:create(file("sweep.obj", "v 0 0 0\nv 2 0 0\nv 0 3 0\nvt 0 0\nvt 1 0\nvt 0 1\n" ..
                                                                "vn 0 0 1\no tri\nf 1/1/1 2/2/1 3/3/1\n"))
            hold(sprite)
            return sprite
        end
        seeds["mg.Mesh"] = function(hold) return sprite3D(hold):getMesh() end
        -- Skeletons and armatures running an animation with events, their
        -- listeners calling a function of the sweep's.
        local function spine(class)
            return function()
                local node = class:create(file("fuzzskeleton.json", dataFiles.skeleton),
                                          file("fuzzskeleton.atlas", "fuzz.png\nsize: 64,64\nbody\n  xy: 0, 0\n"))
                if node and node.setAnimation then
                    for type = 0, 3 do node:registerSpineEventHandler(functions[1], type) end
                    node:setAnimation(0, "walk", true)
                    node:update(0.2)
                end
                return node
            end
        end
        seeds["sp.SkeletonAnimation"] = spine(sp.SkeletonAnimation)
        seeds["sp.SkeletonRenderer"] = spine(sp.SkeletonAnimation)
        local function armature(hold)
            local manager = mgs.ArmatureDataManager:getInstance()
            if not alive(manager:getAnimationData("fuzzhero")) then
                manager:addArmatureFileInfo(file("fuzzhero.json", dataFiles.armature))
            end
            local made = mgs.Armature:create("fuzzhero")
            hold(made)
            return made
        end
        seeds["mgs.Armature"] = function(hold) return armature(hold) end
        seeds["mgs.ArmatureAnimation"] = function(hold)
            local made = armature(hold)
            local animation = made:getAnimation()
            animation:setMovementEventCallFunc(functions[1])
            animation:setFrameEventCallFunc(functions[1])
            animation:play("walk")
            made:update(0.2)
            return animation
        end
        -- A request that exchanged with the fuzzer's server: its status, its
        -- headers and a body of a few hundred bytes.
        seeds["mg.XMLHttpRequest"] = function()
            local request = mg.XMLHttpRequest:new()
            request:open("GET", fuzz.httpUrl())
            request:send()
            -- Done at once on a free machine; a loaded one gets ten seconds.
            local giveUp = fuzz.clock() + 10
            repeat
                fuzz.step(0)
                if request.readyState == 4 then break end
                fuzz.sleep(0.002)
            until fuzz.clock() > giveUp
            return request
        end
        -- A linked program with an attribute and uniforms of the names the
        -- draws give texts (seedTexts).
        seeds["mg.GLProgram"] = function()
            return mg.GLProgram:createWithByteArrays(
                "attribute vec4 a_position;\nattribute vec4 name;\nuniform vec4 name;\nuniform mat4 Node;\n" ..
                "void main() { gl_Position = Node * a_position + name; }\n",
                "uniform vec4 tint;\nvoid main() { gl_FragColor = tint; }\n")
        end
        -- A view the director draws with (the director its other owner), a
        -- touch down on it.
        seeds["mg.GLView"] = function()
            local view = mg.GLViewImpl:createWithRect("sweep", {x = 0, y = 0, width = 960, height = 640})
            mg.Director:getInstance():setOpenGLView(view)
            fuzz.touch(0, 7, 100, 100, view)
            return view
        end
        seeds["mgs.Tween"] = function(hold) return armature(hold):getBone("arm"):getTween() end
    end
    -- The object a seed makes for a run, its owners held by the run, or nil.
    local function seeded(typeName, run)
        local seed = seeds[typeName]
        if not seed then return nil end
        local holds = run and run.held or {}
        -- An owner held by the run; a node to run (entered) as well, until the run ends.
        local function hold(o, entered)
            if isObject(o) and pcall(refRetain, o) then
                holds[#holds + 1] = {o = o, released = false, entered = entered}
                if entered then fuzz.enterNode(o) end
            end
        end
        local ok, o = pcall(seed, hold)
        if not ok and options.traceFrom >= 0 then report(("fuzz: seed of %s failed: %s"):format(typeName, tostring(o))) end
        if not run then letGoOfHolds(holds) end
        return ok and isObject(o) and o or nil
    end
    local SEEDED = {}  -- a slot's value in a draw: made by the type's seed at each call
    -- Per type: names that its seeded objects answer to, which draws give
    -- the functions of their objects for texts.
    local seedTexts = {["mg.GLProgram"] = {"name", "Node"}}

    local integers, reals, texts = {0, 1, 2, 3, 10}, {0, 0.5, 1, 10}, {"name", "", "a/b/c.png"}
    local recordValues = {
        Vec2 = function() return {x = pick(reals), y = pick(reals)} end,
        Vec3 = function() return {x = pick(reals), y = pick(reals), z = pick(reals)} end,
        Vec4 = function() return {x = 0, y = 0, z = 0, w = 1} end,
        Size = function() return {width = pick(integers), height = pick(integers)} end,
        Rect = function() return {x = 0, y = 0, width = pick(integers), height = pick(integers)} end,
        Color3B = function() return {r = 255, g = 128, b = 0} end,
        Color4B = function() return {r = 255, g = 128, b = 0, a = 255} end,
        Color4F = function() return {r = 1, g = 0.5, b = 0, a = 1} end,
        Mat4 = function() return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1} end,
        AffineTransform = function() return {a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0} end,
        BlendFunc = function() return {src = 1, dst = 771} end,
        PhysicsMaterial = function() return {density = 1, restitution = 0.5, friction = 0.5} end,
        TTFConfig = function() return {fontFilePath = "", fontSize = 12} end,
        ValueMap = function() return {name = "value"} end,
        ValueVector = function() return {"value", 1} end,
        ValueMapIntKey = function() return {[1] = "value"} end,
        ["[string]"] = function() return {"sweep/a/", "sweep/b/"} end,
        ["[int]"] = function() return {1, 2} end,
        ["[number]"] = function() return {1, 2} end,
    }
    recordValues.Point, recordValues.Quaternion = recordValues.Vec2, recordValues.Vec4
    local function objectFor(typeName)
        if seeds[typeName] then return {[SEEDED] = typeName} end
        return objectOf(typeName) or make(typeName)
    end
    local function declaredValue(token)
        if token == "number" then return pick(reals) end
        if token == "bool" then return chance(0.5) end
        if token == "string" then return pick(texts) end
        if token == "callback" or token == "nocallback" then return functions[1] end
        if token == "Value" then return 1 end
        if recordValues[token] then return recordValues[token]() end
        local element = token:match("^%[(.+)%]$")
        if element then return {objectFor(element), objectFor(element)} end
        if token:find("%.") then return objectFor(token) end
        return pick(integers)  -- the integer forms
    end
    -- The values of the attempt's declared shape in values[1..n]; answers n,
    -- or nil once the function's shapes have had their draws.
    local function declaredDraw(entry, attempt, values)
        local d = entry.class and declared[entry.label]
        if not d or #d.shapes == 0 or attempt > math.min(2 * #d.shapes, ATTEMPTS / 2) then return nil end
        local shape = d.shapes[(attempt - 1) % #d.shapes + 1]
        local first = entry.class.table
        if d.kind == "instance" then first = objectFor(entry.class.name) end
        if first == nil then return nil end
        values[1] = first
        for i, token in ipairs(shape) do values[i + 1] = declaredValue(token) end
        return #shape + 1
    end

    -- A recipe for a call: its values, objects by type (made anew for each
    -- call), other values as they are.
    -- hints: what the function's earlier draws were told by its reports
    -- (the argument count, kinds by position, 0 the first value).
    local function drawRecipe(entry, attempt, hints)
        reseed(seedOf(entry.label, attempt))
        local fn, class = entry.fn, entry.class
        local values, n = {}, 0
        local declaredCount = declaredDraw(entry, attempt, values)
        if declaredCount then
            n = declaredCount
        else
            if class then
                local first
                local want = hints.kinds[0]
                if want == "class" then
                    first = class.table
                elseif want then
                    if want:find("^object:") and seeds[want:sub(8)] then
                        first = {[SEEDED] = want:sub(8)}
                    else
                        first = (valueOf(want))
                        if first == nil and want:find("^object:") then first = make(want:sub(8)) end
                    end
                elseif attempt % 2 == 0 and not entry.field and firstWants[fn] ~= "class" then
                    first = objectOf(class.name) or make(class.name)
                else
                    first = firstFor(entry)
                end
                if first == nil then first = class.table end
                n = 1
                values[1] = first
            end
            local kindsUsed, count = arguments(fn, entry)
            if hints.count and (attempt % 3 ~= 0 or not hints.counts[count]) then count = hints.count end
            currentFirst, currentClass, currentTaken = values[1], class, glTaken[fn]
            for i = 1, count do
                currentPosition = i
                if hints.kinds[i] and chance(0.9) then
                    kindsUsed[i] = hints.kinds[i]
                elseif hints.count and chance(0.5) then
                    -- A count known and no kind told: the kinds in turn.
                    kindsUsed[i] = kinds[(attempt + i) % #kinds + 1]
                end
                local kind = kindsUsed[i] or pick(kinds)
                if kind == "count" then kind = "number" end
                local v
                if kind:find("^object:") and seeds[kind:sub(8)] then
                    v = {[SEEDED] = kind:sub(8)}
                else
                    v = valueOf(kind)
                    if v == nil and kind:find("^object:") then v = make(kind:sub(8)) end
                end
                values[n + i] = v
            end
            currentFirst, currentClass, currentTaken = nil, nil, nil
            n = n + count
        end
        -- Texts that objects of the draw know (a program's uniform names), for most of its texts.
        local known = class and seedTexts[class.name]
        for i = 1, n do
            local v = values[i]
            local typeName = type(v) == "table" and rawget(v, SEEDED) or isObject(v) and tolua.type(v)
            known = known or typeName and seedTexts[typeName]
        end
        for i = 1, n do
            if known and type(values[i]) == "string" and chance(0.75) then values[i] = pick(known) end
        end
        local slots = {}
        for i = 1, n do
            local v = values[i]
            if type(v) == "table" and rawget(v, SEEDED) then slots[i] = {seed = rawget(v, SEEDED)}
            elseif isObject(v) and isKind(tolua.type(v), "mg.Ref") then slots[i] = {object = tolua.type(v)}
            else slots[i] = {value = v} end
        end
        return {entry = entry, fn = fn, slots = slots, n = n, seed = seedOf(entry.label, attempt) + 7}
    end

    -- ---- the drivers ----
    local checkDriver  -- defined below
    -- A driver (fuzz.drive.NAME, main.cpp) makes the engine call handlers:
    -- its setup here makes the objects, files handlers that note what they
    -- hear, and stages them for the driver; the acts aim at the objects.
    -- The setup is given the run and:
    --   hold(o[, entered]) an owner the run holds (a node to run, entered);
    --   aim(o[, unheld])   an object the acts aim at, held by the run unless unheld;
    --   listen(tag[, decides]) a handler that notes tag (and the name it is
    --                      given) in run.heard, and answers true; decides: that
    --                      answer decides whether it hears the later events;
    --   later(f)           f() once the run ended.
    local driverSetups = {}
    do
        local file = dataFiles.path
        local function running() return mg.Director:getInstance():getRunningScene() end
        local function skeleton(listen)
            local node = sp.SkeletonAnimation:create(file("fuzzskeleton.json", dataFiles.skeleton),
                                                     file("fuzzskeleton.atlas", "fuzz.png\nsize: 64,64\nbody\n  xy: 0, 0\n"))
            for type = 0, 3 do node:registerSpineEventHandler(listen("spine"), type) end
            node:setAnimation(0, "walk", true)
            return node
        end
        -- A layer, a node with a listener, and a button under the touch, on the running scene.
        function driverSetups.touch(run, hold, aim, listen)
            local layer = mg.Layer:create()
            aim(layer)
            layer:registerScriptTouchHandler(listen("layer", true), false)
            layer:setTouchEnabled(true)
            local node = mg.Node:create()
            node:setContentSize({width = 960, height = 640})
            layer:addChild(node)
            aim(node)
            local listener = mg.EventListenerTouchOneByOne:create()
            local claims = listen("listener", true)
            for type = 40, 43 do listener:registerScriptHandler(claims, type) end
            node:getEventDispatcher():addEventListenerWithSceneGraphPriority(listener, node)
            local button = mgui.Button:create()
            button:setContentSize({width = 40, height = 40})
            button:setPosition(100, 100)
            button:setSwallowTouches(false)
            button:addTouchEventListener(listen("button"))
            layer:addChild(button)
            aim(button)
            running():addChild(layer)
            aim(mg.Director:getInstance():getOpenGLView(), true)
        end
        -- A scheduled function, a node's update and a CallFunc on a running node.
        function driverSetups.schedule(run, hold, aim, listen, later)
            local scheduler = mg.Director:getInstance():getScheduler()
            local id = scheduler:scheduleScriptFunc(listen("scheduled"), 0, false)
            later(function() scheduler:unscheduleScriptEntry(id) end)
            fuzz.step(0)  -- its first update starts its timer
            local node = mg.Node:create()
            node:scheduleUpdateWithPriorityLua(listen("update"), 0)
            node:runAction(mg.CallFunc:create(listen("callFunc")))
            running():addChild(node)
            aim(node)
        end
        -- A node with a node event handler and a child with another, added
        -- to the running scene and removed by the driver.
        function driverSetups.nodeEvents(run, hold, aim, listen)
            local node, child = mg.Node:create(), mg.Node:create()
            node:registerScriptHandler(listen("node"))
            child:registerScriptHandler(listen("child"))
            node:addChild(child)
            aim(node)
            aim(child)
            fuzz.stage(running(), node)
        end
        function driverSetups.spineEvents(run, hold, aim, listen)
            local node = skeleton(listen)
            aim(node)
            fuzz.stage(node)
        end
        -- Three bodies that touch on nodes of a running scene with a world,
        -- a listener of the contacts' beginnings on the scene (its answer
        -- decides whether a contact's later events come).
        function driverSetups.contacts(run, hold, aim, listen)
            local scene = mg.Scene:createWithPhysics()
            hold(scene, true)
            aim(scene)
            for i = 1, 3 do
                local node = mg.Node:create()
                local body = mg.PhysicsBody:createBox({width = 20, height = 20})
                body:setContactTestBitmask(-1)
                node:setPhysicsBody(body)
                node:setPosition(100 + i * 10, 100)
                scene:addChild(node)
                aim(node)
                aim(body)
            end
            local listener = mg.EventListenerPhysicsContact:create()
            listener:registerScriptHandler(listen("contact"), 53)
            scene:getEventDispatcher():addEventListenerWithSceneGraphPriority(listener, scene)
            fuzz.stage(scene)
        end
        function driverSetups.armatureEvents(run, hold, aim, listen)
            local manager = mgs.ArmatureDataManager:getInstance()
            if not alive(manager:getAnimationData("fuzzhero")) then
                manager:addArmatureFileInfo(file("fuzzhero.json", dataFiles.armature))
            end
            local armature = mgs.Armature:create("fuzzhero")
            local animation = armature:getAnimation()
            animation:setMovementEventCallFunc(listen("movement"))
            animation:setFrameEventCallFunc(listen("frame"))
            animation:play("walk")
            aim(armature)
            fuzz.stage(armature)
        end
        -- A listener at a fixed priority and one on a node of the running scene.
        function driverSetups.customEvent(run, hold, aim, listen, later)
            local dispatcher = mg.Director:getInstance():getEventDispatcher()
            local fixed = mg.EventListenerCustom:create("sweep.event", listen("fixed"))
            dispatcher:addEventListenerWithFixedPriority(fixed, 1)
            later(function() dispatcher:removeEventListener(fixed) end)
            local node = mg.Node:create()
            running():addChild(node)
            aim(node)
            dispatcher:addEventListenerWithSceneGraphPriority(mg.EventListenerCustom:create("sweep.event",
                                                                                            listen("node")), node)
        end
        function driverSetups.textAtFirstPush(run, hold, aim, listen)
            local node = mg.Node:create()
            node:registerScriptHandler(listen("node"))
            aim(node)
            fuzz.stage(node)
        end
        driverSetups.textBeforeCall = driverSetups.textAtFirstPush
        function driverSetups.dropsAfterError(run, hold, aim, listen)
            local nodes = {}
            for i = 1, 3 do
                nodes[i] = mg.Node:create()
                nodes[i]:registerScriptHandler(listen("node" .. i))
                aim(nodes[i])
            end
            fuzz.stage(unpack(nodes))
        end
        driverSetups.trackNameInPush = driverSetups.spineEvents
    end
    -- After a driver's call: an allocation outside the handlers' calls, or
    -- an error out of the call, ends the run with a finding (either crosses
    -- the engine's frames); the call without a finalizer notes what the
    -- handlers heard, and a call whose act raised must have heard the same,
    -- but for the event of the one handler whose call took the error (which
    -- reports it).
    function checkDriver(recipe, run, act, acted, ok, err)
        local label = recipe.entry.label
        if not ok then
            fuzz.fail(("fuzz: FINDING an error left the engine's work in %s: %s"):format(label, tostring(err)))
        end
        local outside, first = fuzz.driven()
        if outside > 0 then
            fuzz.fail(("fuzz: FINDING %s made %d allocations on Lua's heap outside the handlers' calls, the first at " ..
                       "allocation %d: a finalizer's error there would leave the engine's work"):format(label, outside,
                                                                                                     first))
        end
        -- What was heard in the call; nothing is noted from now on.
        local heard = {}
        for i, event in ipairs(run.heard) do heard[i] = event end
        run.heard.closed = true
        if not act then
            recipe.heard = recipe.heard or heard
            if options.traceFrom >= 0 then report(("fuzz: %s heard %s"):format(label, table.concat(heard, ", "))) end
            return
        end
        if act ~= "error" or not acted or not recipe.heard then return end
        -- The handler that took the error misses its event; one whose answer
        -- decides whether it hears the later events of its kind (a touch's
        -- beginning claims the touch) misses those too.
        local before, missed, at = recipe.heard, {}, 1
        for _, event in ipairs(before) do
            local tag = event:match("^[^:]*")
            if heard[at] == event then
                at = at + 1
            elseif not (#missed == 1 and run.deciding[tag] and missed[1]:match("^[^:]*") == tag) then
                missed[#missed + 1] = event
            end
        end
        local reported = #run.errors > 0
        for _, line in ipairs(fuzz.log()) do reported = reported or line:find("[LUA ERROR]", 1, true) ~= nil end
        if at <= #heard or #missed > 1 or (#missed == 1 and not reported) then
            fuzz.fail(("fuzz: FINDING what the handlers heard changed when an act only raised an error, in %s: " ..
                       "%s instead of %s%s"):format(label, table.concat(heard, ", "), table.concat(before, ", "),
                                                   reported and "" or " (no error reported)"))
        end
    end

    -- A driver's objects, made and staged anew for a run.
    local function buildDriver(recipe)
        local run = {values = {}, objects = {}, held = {}, replacements = {}, isObject = {}, heard = {}, later = {}}
        local function hold(o, entered)
            if isObject(o) and pcall(refRetain, o) then
                run.held[#run.held + 1] = {o = o, released = false, entered = entered}
                if entered then fuzz.enterNode(o) end
            end
        end
        local function aim(o, unheld)
            if not isObject(o) or run.isObject[o] then return end
            run.isObject[o] = true
            run.objects[#run.objects + 1] = o
            if not unheld and isKind(tolua.type(o), "mg.Ref") then hold(o) end
        end
        local heard = run.heard
        run.deciding = {}
        local function listen(tag, decides)
            run.deciding[tag] = decides
            return function(first, second)
                local name = type(first) == "string" and first or
                             type(first) == "table" and not isClass(first) and
                             (tostring(first.type) .. ":" .. tostring(type(first.eventData) == "table" and first.eventData.name)) or
                             (type(second) == "string" or type(second) == "number") and tostring(second)
                if not heard.closed then heard[#heard + 1] = tag .. ":" .. (name or "") end
                return true
            end
        end
        local function later(f) run.later[#run.later + 1] = f end
        run.errors = {}
        function run.hook(message)
            run.errors[#run.errors + 1] = tostring(message)
            return message
        end
        fuzz.stage()
        local ok, err = pcall(recipe.setup, run, hold, aim, listen, later)
        if not ok then report(("fuzz: the setup of %s failed: %s"):format(recipe.entry.label, tostring(err))) end
        return run
    end

    local fresh  -- defined below
    local getChildrenCount, addChild, createNode = mg.Node.getChildrenCount, mg.Node.addChild, mg.Node.create
    -- The values of a call of the recipe, objects made anew and retained.
    local function build(recipe, depth)
        if recipe.setup then return buildDriver(recipe) end
        local run = {values = {}, objects = {}, held = {}, replacements = {}}
        local seen = {}
        for i = 1, recipe.n do
            local slot = recipe.slots[i]
            local v = slot.value
            if slot.seed then
                reseed(recipe.seed + i * 101)
                v = seeded(slot.seed, run)
            elseif slot.object and seeds[slot.object] then
                reseed(recipe.seed + i * 101)
                v = seeded(slot.object, run)
            elseif slot.object then
                reseed(recipe.seed + i * 101)
                v = fresh(slot.object, depth or 0)
                if not isObject(v) then v = objectOf(slot.object) end
            end
            run.values[i] = v
            if isObject(v) then
                if not seen[v] then
                    seen[v] = true
                    run.objects[#run.objects + 1] = v
                end
                if isKind(tolua.type(v), "mg.Ref") and pcall(refRetain, v) then
                    run.held[#run.held + 1] = {o = v, released = false}
                end
            end
        end
        run.isObject = seen
        -- The call's nodes get two children each, whose last owner they are.
        if not depth then
            for _, o in ipairs(run.objects) do
                local ok, count = objectIsKind(o, "mg.Node") and pcall(getChildrenCount, o)
                if ok and count == 0 then
                    for _ = 1, 2 do pcall(addChild, o, createNode(mg.Node)) end
                end
            end
        end
        return run
    end

    -- A few getters of the objects a call answered, also of those in the
    -- lists and maps it answered: a value filed while its object went, or
    -- pushed from freed memory, is read here.
    local function useResult(r, N)
        if isObject(r) then
            local getters = methodsMatching(tolua.type(r), "get", isGetter)
            for k = 1, math.min(4, #getters) do
                if alive(r) then pcall(getters[(N + k - 1) % #getters + 1].fn, r) end
            end
        end
    end
    local function useResults(results, first, N)
        for i = first, math.min(first + 3, table.maxn(results)) do
            local r = results[i]
            if type(r) == "table" and not isClass(r) then
                local used = 0
                for _, element in pairs(r) do
                    if isObject(element) then
                        useResult(element, N)
                        used = used + 1
                        if used == 4 then break end
                    end
                end
            else
                useResult(r, N)
            end
        end
    end

    -- One call of the recipe; N < 0: no finalizer, else one armed at
    -- allocation N that acts at the skip+1th point the collector may run
    -- from there. Answers whether the act ran, the allocations made when the
    -- finalizer first ran and when it acted, the allocations the call made,
    -- whether the call succeeded and the texts of its refusal.
    local function runOnce(recipe, act, N, skip)
        local entry = recipe.entry
        local run = build(recipe)
        if act == "replace" then prepareReplacements(run, entry) end
        fuzz.drainPool()
        if options.traceFrom >= 0 then
            local shape = {}
            for i = 1, recipe.n do
                local v = run.values[i]
                local okCount, count = pcall(mg.Ref.getReferenceCount, v)
                shape[i] = kindOf(v) .. (isObject(v) and okCount and (" held " .. count) or "")
            end
            report(("fuzz: sweep call %s(%s) at allocation %d, act %s"):format(entry.label, table.concat(shape, ", "),
                                                                           N, tostring(act)))
        end
        calls = calls + 1
        fuzz.enter(calls, "sweep", entry.owner, entry.name)
        fuzz.inner((N >= 0 and ("at allocation %d%s, act %s"):format(N,
                        (skip or 0) > 0 and (" and %d points on"):format(skip) or "", act) or "no finalizer") ..
                   (recipe.variant and ", " .. recipe.variant or ""))
        local hookBefore = recipe.setup and rawget(_G, "__G__TRACKBACK__")
        if recipe.setup then rawset(_G, "__G__TRACKBACK__", run.hook) end
        local results = {fuzz.sweepCall(N, skip or 0, function() acts[act](run) end, recipe.fn,
                                        unpack(run.values, 1, recipe.n))}
        local acted, firedAt, actAt, count, ok = unpack(results, 1, 5)
        if recipe.setup then
            rawset(_G, "__G__TRACKBACK__", hookBefore)
            checkDriver(recipe, run, act, acted, ok, results[6])
        end
        local texts = fuzz.log()
        local reported = false
        for _, line in ipairs(texts) do reported = reported or isReport(line) end
        if not ok then texts[#texts + 1] = tostring(results[6]) end
        fuzz.leave()
        fuzz.inner(("after the call at allocation %d, act %s: its results used"):format(N, act or "none"))
        useResults(results, 6, math.max(N, 0))
        fuzz.inner(("after the call at allocation %d, act %s: its holds let go"):format(N, act or "none"))
        if recipe.setup then
            fuzz.stage()
            for _, f in ipairs(run.later) do pcall(f) end
            for _, o in ipairs(run.objects) do
                if objectIsKind(o, "mg.Node") then pcall(removeFromParent, o) end
            end
        end
        letGoOfHolds(run.held)
        local files = run.restore and run.restore[1]
        if alive(files) then
            pcall(files.setSearchPaths, files, run.restore[2])
            pcall(files.setSearchResolutionsOrder, files, run.restore[3])
        end
        fuzz.inner("")
        local answered = false
        for i = 6, table.maxn(results) do answered = answered or results[i] ~= nil end
        return acted, firedAt, actAt, count, ok and not reported, texts, answered
    end

    -- What a draw's reports tell the next draws of the function.
    local function hear(hints, texts, hasFirst)
        local shift = hasFirst and 1 or 0
        for _, text in ipairs(texts) do
            local given, expected = text:match("wrong number of arguments: (%-?%d+), was expecting (%d+)")
            if expected then
                -- Some messages name a count other than the one they test: the
                -- count refused is then the one named, and none is tried next.
                hints.count = tonumber(expected)
                if tonumber(given) == hints.count then hints.count = hints.count == 0 and 1 or 0 end
                hints.counts[hints.count] = true
            end
            for index, given, typeName in text:gmatch("argument #(%d+) is '([^']*)'; '([^']*)' expected") do
                typeName = typeName:gsub("^const ", "")
                local position = tonumber(index) - shift
                local isType = type(registry[typeName]) == "table"
                if given == "[no object]" then
                    if position >= 1 and (hints.count or 0) < position then hints.count = position end
                elseif typeName == "[no object]" then
                    if position >= 1 then hints.count = position - 1 end
                elseif position >= 0 then
                    local kind = kindOfType[typeName] or (isType and "object:" .. typeName) or nil
                    -- An object of the class itself refused: the class table is wanted.
                    if position == 0 and isType and type(registry[given]) == "table" and isKind(given, typeName) then
                        kind = "class"
                    end
                    hints.kinds[position] = kind or hints.kinds[position]
                end
            end
        end
    end

    -- The recipe with a number for each text, or nil when it has none.
    function textsAsNumbers(recipe)
        local slots, any = {}, false
        for i = 1, recipe.n do
            local slot = recipe.slots[i]
            if type(slot.value) == "string" then
                slots[i], any = {value = 7}, true
            else
                slots[i] = slot
            end
        end
        if not any then return nil end
        return {entry = recipe.entry, fn = recipe.fn, slots = slots, n = recipe.n, seed = recipe.seed,
                variant = "numbers for texts"}
    end

    -- Objects made anew: by a call of a creator of the class (create...,
    -- new) found once per class as functions' calls are, whose object only
    -- the autorelease pool holds (the sweep's hold is then its only one),
    -- else in any way the calls taught.
    local getReferenceCount = mg.Ref.getReferenceCount
    local creatorsByType, creatorRecipes = {}, {}
    local function letGo(run) letGoOfHolds(run.held) end
    -- One call of a creator's recipe: the object it answered, or nil and
    -- the texts of its refusal.
    local function madeBy(recipe, depth)
        local run = build(recipe, depth)
        calls = calls + 1
        fuzz.enter(calls, "sweep", recipe.entry.owner, recipe.entry.name)
        fuzz.inner("making an object for a call")
        local ok, o = pcall(recipe.fn, unpack(run.values, 1, recipe.n))
        local texts = fuzz.log()
        fuzz.leave()
        fuzz.inner("")
        letGo(run)
        if not ok then texts[#texts + 1] = tostring(o) end
        for _, line in ipairs(texts) do ok = ok and not isReport(line) end
        return ok and o or nil, texts
    end
    local function onlyPooled(o, typeName)
        if not (isObject(o) and tolua.type(o) == typeName) then return false end
        local ok, count = pcall(getReferenceCount, o)
        return ok and count == 1
    end
    local function creatorRecipe(typeName, depth)
        local known = creatorRecipes[typeName]
        if known ~= nil then return known end
        creatorRecipes[typeName] = false
        local own = {}
        for _, e in ipairs(creators) do
            if e.class.name == typeName then own[#own + 1] = e end
        end
        for _, e in ipairs(own) do
            local hints = {kinds = {[0] = "class"}, counts = {}}
            for attempt = 1, 8 do
                local r = drawRecipe(e, attempt, hints)
                local o, texts = madeBy(r, depth)
                if onlyPooled(o, typeName) then
                    creatorRecipes[typeName] = r
                    return r
                end
                hear(hints, texts or {}, true)
            end
        end
        return false
    end
    fresh = function(typeName, depth)
        if depth < 3 then
            local r = creatorRecipe(typeName, depth + 1)
            local o = r and madeBy(r, depth + 1)
            if isObject(o) and tolua.type(o) == typeName then return o end
        end
        for _ = 1, 3 do
            local o = make(typeName)
            if onlyPooled(o, typeName) then return o end
        end
        local o = make(typeName)
        return isObject(o) and tolua.type(o) == typeName and o or nil
    end

    local totals = {functions = 0, accepted = 0, points = 0, runs = 0, capped = 0}
    local started = fuzz.clock()
    local at = 0

    local sweepPoints  -- defined below
    local function sweepOne(item)
        local entry = item.entry
        local began = fuzz.clock()
        report(("fuzz: sweep %d %s"):format(item.index, entry.label))
        -- The run's folder as main.cpp set it, and search paths and
        -- resolution orders to walk, whatever the functions before left.
        local okFiles, files = pcall(mg.FileUtils.getInstance, mg.FileUtils)
        if okFiles and alive(files) then
            pcall(files.setDefaultResourceRootPath, files, options.folder)
            pcall(files.setWritablePath, files, options.folder .. "/")
            pcall(files.setSearchPaths, files, {"sweep/a/", "sweep/b/"})
            pcall(files.setSearchResolutionsOrder, files, {"sweep-hd/", ""})
        end
        collectgarbage()
        -- A call that answers nothing but nil is taken only when the next
        -- few draws find none that answers more (a description of a name
        -- the object has, say).
        local recipe, count, silent
        local hints = {kinds = {}, counts = {}}
        for attempt = 1, ATTEMPTS do
            local r = drawRecipe(entry, attempt, hints)
            local _, _, _, made, ok, texts, answered = runOnce(r, nil, -1)
            totals.runs = totals.runs + 1
            if ok and answered then
                recipe, count = r, made
                break
            end
            if ok then
                silent = silent or {recipe = r, count = made, attempt = attempt}
                if attempt >= silent.attempt + SILENT_DRAWS then break end
            elseif options.traceFrom >= 0 then
                local shape = {}
                for i = 1, r.n do shape[i] = r.slots[i].object or kindOf(r.slots[i].value) end
                report(("fuzz: sweep %d %s: draw %d (%s) refused: %s"):format(item.index, entry.label, attempt,
                    table.concat(shape, ", "), table.concat(texts, " / "):gsub("\n", " ")))
            end
            if not ok then hear(hints, texts, entry.class ~= nil) end
        end
        if not recipe and silent then recipe, count = silent.recipe, silent.count end
        totals.functions = totals.functions + 1
        if not recipe then
            report(("fuzz: sweep %d %s: no accepted call in %d draws"):format(item.index, entry.label, ATTEMPTS))
            return
        end
        totals.accepted = totals.accepted + 1
        -- The call again with numbers for its texts, when it takes them: their
        -- conversion to text allocates.
        local recipes = {recipe}
        local variant = textsAsNumbers(recipe)
        if variant and select(5, runOnce(variant, nil, -1)) then recipes[2] = variant end
        sweepPoints(item, recipes, count, began)
    end

    -- The calls of the recipes with a finalizer at each point, for each act;
    -- the function's figures reported.
    function sweepPoints(item, recipes, count, began)
        local entry = item.entry
        local points, variantPoints = 0, 0
        for _, act in ipairs(actNames) do
            for _, r in ipairs(recipes) do
                -- Each point once: N steps to the allocation after the one
                -- where the finalizer ran, and from each N the points that
                -- come before a new allocation are taken in turn.
                local N, runs = 0, 0
                while true do
                    local firstAt
                    for skip = 0, CAP do
                        local acted, firedAt, actAt = runOnce(r, act, N, skip)
                        runs = runs + 1
                        if not acted or actAt > firedAt then break end
                        firstAt = firedAt
                        points = points + 1
                        if r.variant then variantPoints = variantPoints + 1 end
                    end
                    if not firstAt then break end
                    if runs > CAP then
                        totals.capped = totals.capped + 1
                        report(("fuzz: sweep %d %s: act %s stopped at allocation %d"):format(item.index, entry.label,
                                                                                          act, N))
                        break
                    end
                    N = math.max(N + 1, firstAt + 1)
                end
                totals.runs = totals.runs + runs
            end
        end
        totals.points = totals.points + points
        report(("fuzz: sweep %d %s: %d allocations, %d points%s, %.1f s"):format(item.index, entry.label, count, points,
            #recipes > 1 and (" (%d with numbers for texts)"):format(variantPoints) or "", fuzz.clock() - began))
    end

    -- A driver: its call without a finalizer (what the handlers hear),
    -- then with one at each point.
    local function sweepDriver(item)
        local began = fuzz.clock()
        report(("fuzz: sweep %d %s"):format(item.index, item.entry.label))
        collectgarbage()
        local recipe = {entry = item.entry, fn = item.entry.fn, slots = {}, n = 0, seed = 0, setup = item.setup}
        local count = select(4, runOnce(recipe, nil, -1))
        totals.functions, totals.accepted, totals.runs = totals.functions + 1, totals.accepted + 1, totals.runs + 1
        if #recipe.heard == 0 then report(("fuzz: sweep %d %s: its handlers heard nothing"):format(item.index,
                                                                                                item.entry.label)) end
        sweepPoints(item, {recipe}, count, began)
    end

    -- The drivers swept: those of main.cpp but its fixtures with
    -- options.drivers, and those options.only names; before the first calls,
    -- on a state whose handlers the engine has not called yet.
    local drivers, driverAt = {}, 0
    do
        local named = {}
        for _, name in ipairs(options.drivers and fuzz.drivers or {}) do named[name] = true end
        for _, list in ipairs({fuzz.drivers, fuzz.fixtureDrivers}) do
            for _, name in ipairs(list) do
                local label = "fuzz.drive." .. name
                if (named[name] or only[label]) and not skipped[label] then
                    drivers[#drivers + 1] = {index = 0, setup = driverSetups[name],
                                             entry = {owner = "fuzz.drive", name = name, label = label,
                                                      fn = fuzz.drive[name]}}
                end
            end
        end
    end
    local function summary()
        report(("fuzz: sweep done: %d functions, %d with an accepted call, %d allocation points, %d calls, %d acts " ..
                "stopped at the cap, %.0f s"):format(totals.functions, totals.accepted, totals.points, totals.runs,
                totals.capped, fuzz.clock() - started))
    end
    -- One driver swept a batch: 1 while it swept one, 2 once all are swept
    -- when no other function is, nil when the others' turn has come.
    local function driverBatch()
        if driverAt >= #drivers then return nil end
        if driverAt == 0 then
            report(("fuzz: sweep of %d drivers, acts %s"):format(#drivers, table.concat(actNames, ", ")))
        end
        driverAt = driverAt + 1
        sweepDriver(drivers[driverAt])
        fuzz.clearLog()
        if driverAt < #drivers or #swept > 0 then return 1 end
        summary()
        return 2
    end

    return function()
        if at == 0 then
            marks.frozen = true
            -- Functions handed over do nothing: the finalizer is the only hostile Lua.
            for i = #functions, 1, -1 do functions[i] = nil end
            functions[1], functions[2] = function() end, function() return true end
            report(("fuzz: sweep of %d functions (%s), acts %s"):format(#swept,
                #options.only > 0 and table.concat(options.only, ", ") or
                ("numbers %d to %d of %d, every %d%s%s"):format(options.from, math.min(last, #entries), #entries,
                    options.every, options.slice > 0 and (", the slice of every %d"):format(options.slice) or "",
                    options.parts > 1 and (", part %d of %d"):format(options.part, options.parts) or ""),
                table.concat(actNames, ", ")))
        end
        at = at + 1
        if at <= #swept then sweepOne(swept[at]) end
        fuzz.clearLog()
        if at < #swept then return 1 end
        summary()
        return 2
    end, driverBatch
end)() end

local next = 1
local function finish()
    -- Callbacks that the objects let go of now call make no calls.
    reentrant = false
    debug.sethook()
    for o in pairs(kept) do
        if alive(o) and not marks.hookReleased[o] then refRelease(o) end
    end
    for _, s in ipairs(swaps) do
        if s.retained and alive(s[3]) then refRelease(s[3]) end
    end
    kept, pool, slotOf, dead, byType, typeNames, recent, swaps = {}, {}, {}, {}, {}, {}, {}, {}
    local total, ever, ok = #entries, 0, 0
    for _, e in ipairs(entries) do
        if called[e.fn] then ever = ever + 1 end
        if succeeded[e.fn] then ok = ok + 1 end
    end
    report(("fuzz: %d calls (%d raised errors); %d of %d functions called, %d of them without error"):format(
        calls, errors, ever, total, ok))
    if marks.hookCalls > 0 then report(("fuzz: %d calls of the count hook"):format(marks.hookCalls)) end
end

function fuzz.batch()
    marks.critical = false
    local steps = later
    later = {}
    for _, step in ipairs(steps) do step() end
    if driverBatch then
        local answer = driverBatch()
        if answer == 2 then finish() end
        if answer then return answer end
    end
    if sweepBatch and next > #planned and calls >= options.calls then
        sweep()
        local answer = sweepBatch()
        if answer == 2 then finish() end
        return answer
    end
    local stop = math.min(options.calls, calls + options.batch)
    if sweepBatch then stop = calls + options.batch end
    while calls < stop and (not sweepBatch or next <= #planned or calls < options.calls) do
        budget = stop - calls
        if next <= #planned then
            planned[next]()
            next = next + 1
        else
            randomCall(false)
        end
    end
    sweep()
    fuzz.clearLog()
    if calls >= options.calls and not sweepBatch then
        finish()
        return 2
    end
    return 1
end
return 1
