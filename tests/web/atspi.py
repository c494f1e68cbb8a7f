#!/usr/bin/env python3
"""The page as AT-SPI, the bus a screen reader reads, has it.

    atspi.py tree APP      the document of the browser APP whose name begins
                           with "Pelmora", as JSON: its text's language and
                           every object's role, name, text, states and
                           attributes
    atspi.py listen APP    the events a screen reader hears from APP's page,
                           a JSON line each, until ended

APP is the application's name on the bus ("Firefox", "Chromium").
"""
import json
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def application(name):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and (app.get_name() or "").lower() == name.lower():
            return app
    return None


def documents(node, depth=0):
    if node is None or depth > 12:
        return
    role = node.get_role()
    if role in (Atspi.Role.DOCUMENT_WEB, Atspi.Role.DOCUMENT_FRAME):
        yield node
        return
    for i in range(node.get_child_count()):
        yield from documents(node.get_child_at_index(i), depth + 1)


def text_of(node):
    if "Text" not in node.get_interfaces():
        return None
    words = Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))
    # An embedded object's character stands for a child.
    return words.replace("\ufffc", "").strip()


def language(node, depth=0):
    """The language a screen reader speaks the page's text in: that of its
    first text's attributes, where Chromium gives it; Firefox gives it as
    the document's locale."""
    if node is None or depth > 40:
        return ""
    if "Text" in node.get_interfaces() and Atspi.Text.get_character_count(node) > 0:
        found = dict(Atspi.Text.get_text_attributes(node, 0)[0] or {}).get("language", "")
        if found:
            return found
    for i in range(node.get_child_count()):
        found = language(node.get_child_at_index(i), depth + 1)
        if found:
            return found
    return ""


def attributes(node):
    try:
        return dict(node.get_attributes() or {})
    except GLib.Error:
        return {}


def described(node):
    states = node.get_state_set()
    return {
        "role": node.get_role_name(),
        "name": node.get_name() or "",
        "text": text_of(node),
        "focusable": states.contains(Atspi.StateType.FOCUSABLE),
        "focused": states.contains(Atspi.StateType.FOCUSED),
        "attributes": attributes(node),
    }


def walk(node, out, depth=0):
    if node is None or depth > 40:
        return
    out.append(described(node))
    for i in range(node.get_child_count()):
        walk(node.get_child_at_index(i), out, depth + 1)


def tree(app_name):
    app = application(app_name)
    if app is None:
        return {"error": f"no application {app_name} on the bus"}
    for document in documents(app):
        if (document.get_name() or "").startswith("Pelmora"):
            nodes = []
            walk(document, nodes)
            return {"name": document.get_name(), "language": language(document) or document.get_object_locale() or "",
                    "attributes": attributes(document), "nodes": nodes}
    return {"error": "no page named Pelmora"}


def listen(app_name):
    def said(event):
        source = event.source
        try:
            if source.get_application().get_name().lower() != app_name.lower():
                return
            attrs = attributes(source)
            text = event.any_data if isinstance(event.any_data, str) else None
            if text is None and isinstance(event.any_data, Atspi.Accessible):
                text = text_of(event.any_data)
            print(json.dumps({"at": time.time(), "type": event.type, "role": source.get_role_name(),
                              "id": attrs.get("id", ""), "live": attrs.get("container-live", ""),
                              "text": text}), flush=True)
        except GLib.Error:
            pass

    listener = Atspi.EventListener.new(said)
    for kind in ("object:children-changed:add", "object:text-changed:insert"):
        listener.register(kind)
    print(json.dumps({"listening": True}), flush=True)
    Atspi.event_main()


def main():
    command, app_name = sys.argv[1], sys.argv[2]
    if command == "tree":
        print(json.dumps(tree(app_name)))
    elif command == "listen":
        listen(app_name)
    else:
        raise SystemExit(f"atspi.py: no command {command}")


if __name__ == "__main__":
    main()
