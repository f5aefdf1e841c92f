"""Prints what a screen reader is told over AT-SPI, one event a line:
type|detail|role|name. "ready" once it listens."""
import sys

import pyatspi


def heard(event):
    try:
        role, name = event.source.getRoleName(), event.source.name
    except Exception:  # the object may be gone by the time it is asked
        role, name = "gone", ""
    print(f"{event.type}|{event.detail1}|{role}|{name}", flush=True)


pyatspi.Registry.registerEventListener(
    heard, "object:state-changed:showing", "object:property-change:accessible-name",
    "object:property-change:accessible-description", "window:activate")
print("ready", flush=True)
pyatspi.Registry.start()
