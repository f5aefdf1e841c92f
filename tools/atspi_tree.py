#!/usr/bin/python3
# Prints the accessible tree of every application on the session's AT-SPI bus:
# role, name and description, indented. Run inside the session that runs the game.
import sys
import dbus

session = dbus.SessionBus()
address = session.get_object("org.a11y.Bus", "/org/a11y/bus").GetAddress(dbus_interface="org.a11y.Bus")
bus = dbus.bus.BusConnection(address)
ACC = "org.a11y.atspi.Accessible"

def props(name, path):
    obj = bus.get_object(name, path)
    get = lambda p: obj.Get(ACC, p, dbus_interface="org.freedesktop.DBus.Properties")
    return obj, str(get("Name")), str(get("Description"))

def walk(name, path, depth, limit):
    obj, n, d = props(name, path)
    role = str(obj.GetRoleName(dbus_interface=ACC))
    line = "  " * depth + role + ": " + repr(n)
    if d:
        line += " | " + repr(d[:70] + ("..." if len(d) > 70 else ""))
    states = obj.GetState(dbus_interface=ACC)
    focused = len(states) > 0 and (int(states[0]) >> 12) & 1  # ATSPI_STATE_FOCUSED = 12
    if focused:
        line += "  [focused]"
    print(line)
    if depth >= limit:
        return
    for child_name, child_path in obj.GetChildren(dbus_interface=ACC):
        walk(str(child_name), str(child_path), depth + 1, limit)

root = bus.get_object("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root")
for app_name, app_path in root.GetChildren(dbus_interface=ACC):
    walk(str(app_name), str(app_path), 0, int(sys.argv[1]) if len(sys.argv) > 1 else 8)
