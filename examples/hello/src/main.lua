-- The smallest Morrowgate project: says hello and ends the run.
print("Hello from Morrowgate!")
print(string.format("Running on %s.", jit and jit.version or _VERSION))

mg.Director:getInstance():endToLua()
