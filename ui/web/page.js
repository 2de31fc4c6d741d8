// The page's part of the browser's backend (WebBackend.cpp): the windows as elements, their
// canvases drawn by the operations the program sends, placement and dragging, and the user's
// keys and clicks queued in the order they came until the program awaits them.
Module.nwPage = (function () {
  "use strict";
  const TITLE = 22, BORDER = 1;
  const KIND = ["button", "label", "frame", "option", "check", "shape", "textbox"];
  const OP = { Fill: 0, Border: 1, Dots: 2, Bevel: 3, Radio: 4, Box: 5, Text: 6, Clip: 7, Unclip: 8 };
  const faces = [];
  const windows = [];
  const queue = [];
  let waiting = null;
  let running = true;
  let front = 1;
  let cascade = 0;
  let painting = null;
  // What the screen host raised, in order, for tests: "show NAME", "activate NAME", "hide NAME".
  const log = [];

  const desktop = () => document.getElementById("desktop");
  const hex = (c) => "#" + (c >>> 0).toString(16).padStart(6, "0");

  function push(e) {
    if (!running) return;
    queue.push(e);
    if (waiting) { const take = waiting; waiting = null; take(); }
  }

  // Keys, from anywhere on the page, to the active window.
  const NAMED = { Tab: 1, Enter: 2, " ": 3, ArrowLeft: 4, ArrowUp: 5, ArrowRight: 6,
                  ArrowDown: 7, Backspace: 8, Escape: 9 };
  function onKey(e) {
    if (!running || e.isComposing) return;
    const mods = (e.shiftKey ? 1 : 0) | (e.altKey ? 2 : 0) | (e.ctrlKey ? 4 : 0) | (e.metaKey ? 8 : 0);
    let key = NAMED[e.key] || 0;
    if (e.altKey && !e.ctrlKey && !e.metaKey) {
      // The letter on the key, whatever character Alt makes of it on this keyboard.
      const m = /^(?:Key([A-Z])|Digit([0-9]))$/.exec(e.code);
      if (m) key = 1000 + (m[1] || m[2]).charCodeAt(0);
    }
    if (!key && [...e.key].length === 1) key = 1000 + e.key.codePointAt(0);
    if (!key || (mods & 12)) return;
    // Taken before the browser's own shortcuts: Alt with a letter, Tab, Space, the arrows.
    e.preventDefault();
    e.stopPropagation();
    push({ kind: 2, window: -1, control: -1, key: key, mods: mods, repeat: e.repeat ? 1 : 0 });
  }

  function fit(w) {
    // A window larger than the viewport is scaled down to fit, its layout unchanged.
    const vw = window.innerWidth, vh = window.innerHeight;
    const ow = w.width + 2 * BORDER, oh = w.height + TITLE + 2 * BORDER;
    const scale = Math.min(1, vw / ow, vh / oh);
    w.scale = scale;
    w.root.style.transform = scale < 1 ? "scale(" + scale + ")" : "";
    // Right and bottom first, so that the title bar stays in view.
    let x = Math.min(w.x, vw - ow * scale), y = Math.min(w.y, vh - oh * scale);
    x = Math.max(0, x); y = Math.max(0, y);
    w.x = x; w.y = y;
    w.root.style.left = x + "px";
    w.root.style.top = y + "px";
  }

  function place(w) {
    const vw = window.innerWidth, vh = window.innerHeight;
    const ow = w.width + 2 * BORDER, oh = w.height + TITLE + 2 * BORDER;
    if (w.startUp === 2) {
      w.x = (vw - ow) / 2; w.y = (vh - oh) / 2;
    } else if (w.startUp === 3) {
      w.x = 24 + 24 * (cascade % 8); w.y = 24 + 24 * (cascade % 8); cascade++;
    } else {
      w.x = w.left - BORDER; w.y = w.top - BORDER - TITLE;
    }
    w.x = Math.round(w.x); w.y = Math.round(w.y);
    fit(w);
  }

  function drag(w) {
    let from = null;
    w.title.addEventListener("pointerdown", (e) => {
      from = { x: e.clientX, y: e.clientY, wx: w.x, wy: w.y };
      w.title.setPointerCapture(e.pointerId);
      e.preventDefault();
    });
    w.title.addEventListener("pointermove", (e) => {
      if (!from) return;
      w.x = from.wx + e.clientX - from.x;
      w.y = from.wy + e.clientY - from.y;
      fit(w);
    });
    const stop = () => { from = null; };
    w.title.addEventListener("pointerup", stop);
    w.title.addEventListener("pointercancel", stop);
  }

  function drawOp(ctx, o) {
    switch (o.kind) {
      case OP.Fill:
        ctx.fillStyle = hex(o.colour); ctx.fillRect(o.x, o.y, o.w, o.h); break;
      case OP.Border:
        ctx.fillStyle = hex(o.colour);
        ctx.fillRect(o.x, o.y, o.w, 1); ctx.fillRect(o.x, o.y + o.h - 1, o.w, 1);
        ctx.fillRect(o.x, o.y, 1, o.h); ctx.fillRect(o.x + o.w - 1, o.y, 1, o.h);
        break;
      case OP.Dots: {
        ctx.fillStyle = hex(o.colour);
        const r = o.x + o.w - 1, b = o.y + o.h - 1;
        for (let x = o.x; x <= r; x++) {
          if ((x + o.y) % 2 === 0) ctx.fillRect(x, o.y, 1, 1);
          if ((x + b) % 2 === 0) ctx.fillRect(x, b, 1, 1);
        }
        for (let y = o.y; y <= b; y++) {
          if ((o.x + y) % 2 === 0) ctx.fillRect(o.x, y, 1, 1);
          if ((r + y) % 2 === 0) ctx.fillRect(r, y, 1, 1);
        }
        break;
      }
      case OP.Bevel: {
        const g = ctx.createLinearGradient(0, o.y + 1, 0, o.y + o.h - 1);
        g.addColorStop(0, hex(o.fill)); g.addColorStop(1, hex(o.fill2));
        ctx.fillStyle = g; ctx.fillRect(o.x + 1, o.y + 1, o.w - 2, o.h - 2);
        ctx.fillStyle = hex(o.colour);
        ctx.fillRect(o.x + 1, o.y, o.w - 2, 1); ctx.fillRect(o.x + 1, o.y + o.h - 1, o.w - 2, 1);
        ctx.fillRect(o.x, o.y + 1, 1, o.h - 2); ctx.fillRect(o.x + o.w - 1, o.y + 1, 1, o.h - 2);
        break;
      }
      case OP.Radio: {
        const cx = o.x + o.w / 2, cy = o.y + o.h / 2;
        ctx.beginPath(); ctx.arc(cx, cy, o.w / 2 - 0.5, 0, 2 * Math.PI);
        ctx.fillStyle = hex(o.fill); ctx.fill();
        ctx.lineWidth = 1; ctx.strokeStyle = hex(o.colour); ctx.stroke();
        if (o.on) {
          ctx.beginPath(); ctx.arc(cx, cy, 3, 0, 2 * Math.PI);
          ctx.fillStyle = hex(o.mark); ctx.fill();
        }
        break;
      }
      case OP.Box: {
        ctx.fillStyle = hex(o.fill);
        ctx.fillRect(o.x + 1, o.y + 1, o.w - 2, o.h - 2);
        ctx.strokeStyle = hex(o.colour); ctx.lineWidth = 1;
        ctx.strokeRect(o.x + 0.5, o.y + 0.5, o.w - 1, o.h - 1);
        if (o.on) {
          ctx.beginPath();
          ctx.moveTo(o.x + 3, o.y + o.h / 2); ctx.lineTo(o.x + o.w / 2 - 1, o.y + o.h - 4);
          ctx.lineTo(o.x + o.w - 3, o.y + 3);
          ctx.lineWidth = 2; ctx.strokeStyle = hex(o.mark); ctx.stroke();
        }
        break;
      }
      case OP.Text: {
        ctx.font = faces[o.face].css;
        ctx.fillStyle = hex(o.colour);
        ctx.textBaseline = "alphabetic";
        const chars = [...o.text];
        for (let i = 0; i < chars.length && i < o.xs.length; i++)
          if (chars[i] !== " ") ctx.fillText(chars[i], o.xs[i], o.y);
        break;
      }
      case OP.Clip:
        ctx.save(); ctx.beginPath(); ctx.rect(o.x, o.y, o.w, o.h); ctx.clip(); break;
      case OP.Unclip:
        ctx.restore(); break;
    }
  }

  const page = {
    log: log,
    face(i, family, style, weight, px) {
      faces[i] = { css: px + 'px "' + family + " " + style + '"' };
    },
    window(id, name, caption, width, height, back, startUp, left, top) {
      const root = document.createElement("section");
      root.className = "nw-window";
      root.hidden = true;
      root.id = "nw-" + name;
      root.dataset.name = name;
      root.setAttribute("role", "dialog");
      root.setAttribute("aria-modal", "true");
      const title = document.createElement("div");
      title.className = "nw-title";
      title.textContent = caption;
      title.setAttribute("aria-hidden", "true");
      const client = document.createElement("div");
      client.className = "nw-client";
      client.style.width = width + "px";
      client.style.height = height + "px";
      client.style.background = hex(back);
      const canvas = document.createElement("canvas");
      const dpr = window.devicePixelRatio || 1;
      canvas.width = Math.round(width * dpr); canvas.height = Math.round(height * dpr);
      canvas.style.width = width + "px"; canvas.style.height = height + "px";
      canvas.setAttribute("aria-hidden", "true");
      client.appendChild(canvas);
      const answer = document.createElement("div");
      answer.className = "nw-answer";
      answer.id = "nw-" + name + "-answer";
      root.append(title, client, answer);
      desktop().appendChild(root);
      const w = { id, name, root, title, client, canvas, answer, width, height, startUp, left,
                  top, x: 0, y: 0, scale: 1, ctls: [], shown: false };
      windows[id] = w;
      root.setAttribute("aria-describedby", answer.id);
      drag(w);
    },
    control(id, i, kind, container, x, y, width, height, name, group) {
      const w = windows[id];
      const el = document.createElement("div");
      el.className = "nw-ctl nw-" + KIND[kind];
      el.id = "nw-" + w.name + "-" + (name || "c" + i);
      el.dataset.name = name;
      Object.assign(el.style, { left: x + "px", top: y + "px", width: width + "px",
                                height: height + "px" });
      const role = { button: "button", option: "radio", check: "checkbox", textbox: "textbox",
                     frame: group ? "radiogroup" : "group" }[KIND[kind]];
      if (role) el.setAttribute("role", role);
      if (KIND[kind] === "textbox") el.setAttribute("aria-readonly", "false");
      if (["button", "option", "check", "textbox"].includes(KIND[kind])) {
        el.tabIndex = -1;
        el.addEventListener("click", (e) => {
          // The second click of a double click is answered by the first.
          if (e.detail > 1) return;
          push({ kind: 1, window: id, control: i, key: 0, mods: 0, repeat: 0 });
        });
      }
      if (KIND[kind] === "shape") el.setAttribute("aria-hidden", "true");
      w.ctls[i] = { el, kind: KIND[kind] };
      // A control lies in front of those created before it: created back to front.
      (container >= 0 ? w.ctls[container].el : w.client).appendChild(el);
    },
    state(id, i, text, enabled, visible, on, keys) {
      const c = windows[id].ctls[i];
      const el = c.el;
      if (c.kind === "frame") el.setAttribute("aria-label", text);
      else if (c.kind !== "shape") el.textContent = text;
      if (keys) el.setAttribute("aria-keyshortcuts", keys); else el.removeAttribute("aria-keyshortcuts");
      if (c.kind === "option" || c.kind === "check") el.setAttribute("aria-checked", on ? "true" : "false");
      if (["button", "option", "check", "textbox"].includes(c.kind))
        el.setAttribute("aria-disabled", enabled ? "false" : "true");
      el.hidden = !visible;
    },
    describe(id, name, label, box, answer) {
      const w = windows[id];
      // Named by its question or heading as the desktop reads it, else by its title.
      w.root.setAttribute("aria-label", name || w.title.textContent);
      if (box >= 0 && label >= 0) {
        const b = w.ctls[box].el;
        b.setAttribute("aria-labelledby", w.ctls[label].el.id);
        // The verdict's article, with the label that names it.
        w.root.setAttribute("role", "dialog");
      }
      w.answer.textContent = answer;
    },
    show(id, first) {
      const w = windows[id];
      if (first) place(w); else fit(w);
      w.root.style.zIndex = ++front;
      w.root.hidden = false;
      w.shown = true;
      log.push("show " + w.name);
    },
    hide(id) {
      const w = windows[id];
      w.root.hidden = true;
      w.shown = false;
      w.root.classList.remove("nw-active");
      log.push("hide " + w.name);
    },
    activate(id) {
      for (const o of windows) {
        if (!o) continue;
        const active = o.id === id;
        o.root.classList.toggle("nw-active", active);
        // The others stay in view and take no input.
        o.root.inert = !active;
      }
      document.documentElement.dataset.active = windows[id].name;
      log.push("activate " + windows[id].name);
    },
    focus(id, i) {
      const c = windows[id].ctls[i];
      if (c) c.el.focus({ preventScroll: true });
    },
    paintBegin(id) { painting = { w: windows[id], ops: [] }; },
    op(kind, x, y, w, h, colour, fill, fill2, mark, on, face, text, xs, n) {
      const o = { kind, x, y, w, h, colour, fill, fill2, mark, on, face, text, xs: [] };
      if (kind === OP.Text) o.xs = Array.from(HEAPF64.subarray(xs, xs + [...text].length));
      painting.ops.push(o);
    },
    paintEnd(id) {
      const w = painting.w;
      const ctx = w.canvas.getContext("2d");
      const dpr = w.canvas.width / w.width;
      ctx.setTransform(dpr, 0, 0, dpr, 0, 0);
      for (const o of painting.ops) drawOp(ctx, o);
      painting = null;
    },
    ended() {
      running = false;
      queue.length = 0;
      for (const w of windows) if (w) w.root.hidden = true;
      delete document.documentElement.dataset.active;
      const ended = document.getElementById("ended");
      ended.hidden = false;
      document.getElementById("again").focus();
      log.push("end");
    },
    next(out) {
      if (!page.ready) {
        page.ready = true;
        performance.mark("nw-ready");
        document.documentElement.dataset.ready = "1";
      }
      document.documentElement.dataset.waiting = "1";
      return new Promise((resolve) => {
        const take = () => {
          const e = queue.shift();
          HEAP32[out] = e.kind; HEAP32[out + 1] = e.window; HEAP32[out + 2] = e.control;
          HEAP32[out + 3] = e.key; HEAP32[out + 4] = e.mods; HEAP32[out + 5] = e.repeat;
          delete document.documentElement.dataset.waiting;
          resolve();
        };
        if (queue.length) take(); else waiting = take;
      });
    },
    queued() { return queue.length; },
  };

  document.addEventListener("keydown", onKey, true);
  window.addEventListener("resize", () => { for (const w of windows) if (w && w.shown) fit(w); });
  document.addEventListener("DOMContentLoaded", () => {
    document.getElementById("again").addEventListener("click", () => location.reload());
  });
  // The faces are loaded before the first window is drawn.
  Module.preRun = (Module.preRun || []).concat([() => {
    if (typeof NW_FONTS === "undefined" || !document.fonts) return;
    addRunDependency("fonts");
    Promise.all(NW_FONTS.map((f) => {
      const face = new FontFace(f.family + " " + f.style, "url(" + f.file + ")");
      document.fonts.add(face);
      return face.load();
    })).finally(() => removeRunDependency("fonts"));
  }]);
  return page;
})();
