// The page's part of the browser's backend (WebBackend.cpp): the windows as elements, their
// canvases drawn by the operations the program sends, placement and dragging, and the user's
// keys and clicks queued in the order they came until the program awaits them.
Module.nwPage = (function () {
  "use strict";
  const TITLE = 22, BORDER = 1;
  // The numbers the program and the page share, as the program tells them at its start (see
  // wire): the kinds of input and their record, keys, modifiers, control kinds, drawing operations.
  let W = null;
  const KIND = [];
  const OP = {};
  const faces = [];
  const windows = [];
  const queue = [];
  let waiting = null;
  let running = true;
  let front = 1;
  let cascade = 0;
  let painting = null;
  // What the active window answers, as the program tells it after each change (the rule is the
  // program's: see windowKeys), and its text for the clipboard.
  let taken = new Set();
  let copyText = "";
  // Ctrl+C pressed, its copy not yet made.
  let copying = false;
  // What the screen host raised, in order, for tests: "show NAME", "activate NAME", "hide NAME".
  const log = [];

  const desktop = () => document.getElementById("desktop");
  const hex = (c) => "#" + (c >>> 0).toString(16).padStart(6, "0");

  function push(e) {
    if (!running) return;
    queue.push(e);
    if (waiting) { const take = waiting; waiting = null; take(); }
  }

  // Keys, from anywhere on the page, to the active window, by the program's names of them.
  const NAMED = { Tab: "Tab", Enter: "Enter", " ": "Space", ArrowLeft: "Left", ArrowUp: "Up",
                  ArrowRight: "Right", ArrowDown: "Down", Backspace: "Backspace" };
  // The keys whose press the program took, by e.code: their release is the program's too.
  const down = new Set();
  function modsOf(e) {
    return (e.shiftKey ? W.mods.shift : 0) | (e.altKey ? W.mods.alt : 0) |
           (e.ctrlKey ? W.mods.ctrl : 0) | (e.metaKey ? W.mods.meta : 0);
  }
  // The key's number for the program, and its name as the program's table of what the active
  // window takes names it: "Tab", "S-Tab", "A-N" (Alt with the letter N), "C-C", "Char" (a
  // character typed, Shift or not).
  function keyOf(e, mods) {
    const prefix = (mods & W.mods.shift ? "S-" : "") + (mods & W.mods.alt ? "A-" : "") +
                   (mods & W.mods.ctrl ? "C-" : "") + (mods & W.mods.meta ? "M-" : "");
    const named = NAMED[e.key];
    if (named) return { key: W.keys[named], name: prefix + named };
    if (mods & (W.mods.alt | W.mods.ctrl)) {
      // The letter on the key, whatever character Alt makes of it on this keyboard.
      const m = /^(?:Key([A-Z])|Digit([0-9]))$/.exec(e.code);
      if (m) {
        const c = m[1] || m[2];
        return { key: W.character + c.toLowerCase().charCodeAt(0), name: prefix + c };
      }
    }
    if ([...e.key].length !== 1) return null;
    return { key: W.character + e.key.codePointAt(0),
             name: (mods & ~W.mods.shift) ? prefix + "Char" : "Char" };
  }
  function send(e, key, mods, phase) {
    e.preventDefault();
    e.stopPropagation();
    push({ kind: W.input.key, key: key, mods: mods, phase: phase });
  }
  function onKey(e) {
    if (!running || !W || e.isComposing) return;
    const mods = modsOf(e);
    const k = keyOf(e, mods);
    if (!k) return;
    if (W.copy.includes(k.name) && copyText && !String(getSelection())) {
      // Where the browser makes no copy of nothing selected, the page writes it itself.
      copying = true;
      setTimeout(() => {
        if (copying && navigator.clipboard) navigator.clipboard.writeText(copyText).catch(() => {});
        copying = false;
      });
    }
    // Every key the active window has no use for goes on to the browser: Alt+Left, Alt+D,
    // Ctrl+L, F5. Ctrl+C copies through the browser's own copy (see onCopy).
    if (W.copy.includes(k.name) || !taken.has(k.name)) return;
    down.add(e.code);
    send(e, k.key, mods, e.repeat ? W.phase.repeat : W.phase.press);
  }
  function onKeyUp(e) {
    if (!running || !W || !down.delete(e.code)) return;
    const mods = modsOf(e);
    const k = keyOf(e, mods);
    if (k) send(e, k.key, mods, W.phase.release);
  }

  // Ctrl+C, or the browser's Copy, on a window: its text, as the program gives it.
  function onBeforeCopy(e) {
    // With nothing selected, Chromium's copy is on only when the page asks for it.
    if (running && copyText && !String(getSelection())) e.preventDefault();
  }
  function onCopy(e) {
    if (!running || !copyText || String(getSelection())) return;
    copying = false;
    e.clipboardData.setData("text/plain", copyText);
    e.preventDefault();
  }

  // The page's line while it loads (index.html), gone with the first window; and the line that
  // says why it cannot go on.
  function status(text) {
    const s = document.getElementById("status");
    if (s) s.hidden = !text;
  }
  function failed(what) {
    if (!running) return;
    running = false;
    // The loader's words for a program file that did not come.
    const missing = /wasm/.test(String(what)) && /fetch|load/.test(String(what));
    if (window.nwSay) window.nwSay(missing ? "file" : "error", "namewise.wasm");
  }

  // A canvas holds a device pixel for each of its pixels at the ratio of the screen it is on;
  // at another ratio (a zoom, another screen) it is sized again and drawn again from the
  // operations of its last painting.
  function sharpen(w) {
    const dpr = window.devicePixelRatio || 1;
    const cw = Math.round(w.width * dpr), ch = Math.round(w.height * dpr);
    if (w.canvas.width === cw && w.canvas.height === ch) return;
    w.canvas.width = cw; w.canvas.height = ch;
    if (w.ops) draw(w);
  }
  function draw(w) {
    const ctx = w.canvas.getContext("2d");
    const dpr = w.canvas.width / w.width;
    ctx.setTransform(dpr, 0, 0, dpr, 0, 0);
    ctx.clearRect(0, 0, w.width, w.height);
    for (const o of w.ops) drawOp(ctx, o);
  }
  function watchRatio() {
    const m = matchMedia("(resolution: " + (window.devicePixelRatio || 1) + "dppx)");
    m.addEventListener("change", () => {
      for (const w of windows) if (w) sharpen(w);
      watchRatio();
    }, { once: true });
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
    reach(w);
  }

  // On a touch screen each control that takes a tap takes it over at least 44 CSS pixels each
  // way, as the window is scaled, wherever that covers no other such control: its element
  // (which draws nothing) grows on each side by up to half the gap to its neighbour there.
  const TOUCH = 44;
  const coarse = matchMedia("(pointer: coarse)");
  function reach(w) {
    const tappable = w.ctls.filter((c) => c && c.box && !c.el.hidden);
    const t = TOUCH / w.scale;
    for (const c of w.ctls) {
      if (!c || !c.box) continue;
      const b = c.box;
      let l = 0, r = 0, u = 0, d = 0;
      if (coarse.matches && !c.el.hidden) {
        const ex = Math.max(0, t - b.w), ey = Math.max(0, t - b.h);
        // How far each side may go: half way to a neighbour, and not over the title bar.
        let gl = Infinity, gr = Infinity, gu = b.y, gd = Infinity;
        for (const o of tappable) {
          if (o === c) continue;
          const a = o.box;
          // Side by side, or one over the other; two that meet are so by their lesser overlap.
          const ox = Math.min(a.x + a.w, b.x + b.w) - Math.max(a.x, b.x);
          const oy = Math.min(a.y + a.h, b.y + b.h) - Math.max(a.y, b.y);
          const across = oy > -ey && (ox <= 0 || (oy > 0 && ox < oy));
          const over = ox > -ex && (oy <= 0 || (ox > 0 && oy <= ox));
          const gapX = Math.max(0, -ox) / 2, gapY = Math.max(0, -oy) / 2;
          if (across && a.x + a.w / 2 < b.x + b.w / 2) gl = Math.min(gl, gapX);
          if (across && a.x + a.w / 2 >= b.x + b.w / 2) gr = Math.min(gr, gapX);
          if (over && a.y + a.h / 2 < b.y + b.h / 2) gu = Math.min(gu, gapY);
          if (over && a.y + a.h / 2 >= b.y + b.h / 2) gd = Math.min(gd, gapY);
        }
        // Half each side, and what one side cannot take to the other.
        const share = (need, one, other) => {
          const a = Math.min(need / 2, one), b = Math.min(need - a, other);
          return [Math.min(need - b, one), b];
        };
        [l, r] = share(ex, gl, gr);
        [u, d] = share(ey, gu, gd);
      }
      Object.assign(c.el.style, { left: c.rel.x - l + "px", top: c.rel.y - u + "px",
                                  width: b.w + l + r + "px", height: b.h + u + d + "px" });
    }
  }

  // A window the user has not moved goes back to where it is placed when the screen turns.
  let landscape = window.innerWidth > window.innerHeight;
  function turned() {
    const now = window.innerWidth > window.innerHeight;
    if (now === landscape) return false;
    landscape = now;
    for (const w of windows) if (w && w.placed && !w.moved) place(w, true);
    return true;
  }

  function place(w, again) {
    const vw = window.innerWidth, vh = window.innerHeight;
    const ow = w.width + 2 * BORDER, oh = w.height + TITLE + 2 * BORDER;
    w.placed = true;
    if (w.startUp === 2) {
      // Centred as it is drawn, scaled down to fit or not.
      const scale = Math.min(1, vw / ow, vh / oh);
      w.x = (vw - ow * scale) / 2; w.y = (vh - oh * scale) / 2;
    } else if (w.startUp === 3) {
      if (again) { fit(w); return; }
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
      w.moved = true;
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

  // A frame's caption as a text of its own, where the frame draws it, just before the frame: read
  // before the frame's contents, in a review of the window too, and naming the group.
  function caption(w, i, frame) {
    let el = document.getElementById(frame.id + "-caption");
    if (!el) {
      el = document.createElement("div");
      el.className = "nw-caption";
      el.id = frame.id + "-caption";
      frame.setAttribute("aria-labelledby", el.id);
    }
    Object.assign(el.style, { position: "absolute", left: frame.style.left, top: frame.style.top,
                              width: frame.style.width, height: "1px", overflow: "hidden",
                              color: "transparent", fontSize: "1px", pointerEvents: "none" });
    frame.before(el);
    return el;
  }

  // The focus the program gives, told from one that assistive technology or the browser moves.
  let giving = false;
  function ownFocus(el) {
    giving = true;
    try { el.focus({ preventScroll: true }); } finally { giving = false; }
  }

  // A window that becomes active takes the focus itself first, and its control a little later: a
  // screen reader then tells the window (its name, its texts, its answer), however it arrived,
  // and then the control. A window that stays active is not told again. The control waits two
  // frames and then a while more: a screen reader passes over a focus that another has followed
  // by the time it comes to it, and the browser may hand both on together when it is busy (as
  // when the page's title changes with the window). Before the first window the page itself
  // takes the focus, as long: a screen reader that comes to the program (the application the
  // page is) passes the keys on to it from then on, whether or not it has yet heard that the page
  // has loaded.
  const tellMs = 150;
  let arrival = null, arrived = null;
  function arrive(w) {
    if (arrived === w && w.root.contains(document.activeElement)) return;
    const first = arrived === null;
    arrived = w;
    const a = arrival = { w, target: null };
    document.documentElement.dataset.arriving = "1";
    const tell = () => {
      if (arrival !== a) return;
      document.body.removeAttribute("tabindex");
      w.root.tabIndex = -1;
      ownFocus(w.root);
      later(() => {
        if (arrival !== a) return;
        arrival = null;
        delete document.documentElement.dataset.arriving;
        if (a.target && w.shown) ownFocus(a.target);
      });
    };
    if (!first) return tell();
    document.body.tabIndex = -1;
    ownFocus(document.body);
    later(tell);
  }
  function later(f) {
    requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(f, tellMs)));
  }

  // A control focused by assistive technology (or the browser) is the program's focus too.
  function onFocusIn(e) {
    const el = e.target;
    if (giving || !running || el.nwWindow === undefined) return;
    const w = windows[el.nwWindow];
    if (!w || !w.root.classList.contains("nw-active")) return;
    if (arrival && arrival.w === w) { arrival = null; delete document.documentElement.dataset.arriving; }
    push({ kind: W.input.focus, window: el.nwWindow, control: el.nwControl });
  }

  const page = {
    log: log,
    // What the program and the page share by number, as the program starts.
    wire(description) {
      W = description;
      for (const name of Object.keys(W.kinds)) KIND[W.kinds[name]] = name;
      Object.assign(OP, W.ops);
    },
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
      canvas.style.width = width + "px"; canvas.style.height = height + "px";
      canvas.setAttribute("aria-hidden", "true");
      client.appendChild(canvas);
      const answer = document.createElement("div");
      answer.className = "nw-answer";
      answer.id = "nw-" + name + "-answer";
      root.append(title, client, answer);
      desktop().appendChild(root);
      const w = { id, name, root, title, client, canvas, answer, width, height, startUp, left,
                  top, x: 0, y: 0, scale: 1, ctls: [], shown: false, ops: null };
      windows[id] = w;
      sharpen(w);
      root.setAttribute("aria-describedby", answer.id);
      drag(w);
    },
    control(id, i, kind, container, x, y, width, height, name, group) {
      const w = windows[id];
      const el = document.createElement("div");
      el.className = "nw-ctl nw-" + KIND[kind];
      el.id = "nw-" + w.name + "-" + (name || "c" + i);
      el.dataset.name = name;
      el.nwWindow = id;
      el.nwControl = i;
      Object.assign(el.style, { left: x + "px", top: y + "px", width: width + "px",
                                height: height + "px" });
      const taps = ["button", "option", "check", "textbox"].includes(KIND[kind]);
      const role = { button: "button", option: "radio", check: "checkbox", textbox: "textbox",
                     frame: group ? "radiogroup" : "group" }[KIND[kind]];
      if (role) el.setAttribute("role", role);
      if (KIND[kind] === "textbox") el.setAttribute("aria-readonly", "false");
      if (["button", "option", "check", "textbox"].includes(KIND[kind])) {
        el.tabIndex = -1;
        // Every click, where and when it came: the program tells the second click of a double
        // click begun on the window before.
        el.addEventListener("click", (e) => {
          push({ kind: W.input.click, window: id, control: i, x: Math.round(e.screenX),
                 y: Math.round(e.screenY), time: Math.round(e.timeStamp), count: e.detail });
        });
      }
      if (KIND[kind] === "shape") el.setAttribute("aria-hidden", "true");
      // Where it lies in its container and in the client area, for its touch area.
      const inside = container >= 0 ? w.ctls[container].at : { x: 0, y: 0 };
      const at = { x: inside.x + x, y: inside.y + y };
      w.ctls[i] = { el, kind: KIND[kind], at, rel: { x, y },
                    box: taps ? { x: at.x, y: at.y, w: width, h: height } : null };
      // A control lies in front of those created before it: created back to front.
      (container >= 0 ? w.ctls[container].el : w.client).appendChild(el);
    },
    state(id, i, text, enabled, visible, on, keys) {
      const c = windows[id].ctls[i];
      const el = c.el;
      if (c.kind === "frame") caption(windows[id], i, el).textContent = text;
      else if (c.kind !== "shape") el.textContent = text;
      if (c.heading) el.setAttribute("aria-label", c.heading.textContent + " " + text);
      if (keys) el.setAttribute("aria-keyshortcuts", keys); else el.removeAttribute("aria-keyshortcuts");
      if (c.kind === "option" || c.kind === "check") el.setAttribute("aria-checked", on ? "true" : "false");
      if (["button", "option", "check", "textbox"].includes(c.kind))
        el.setAttribute("aria-disabled", enabled ? "false" : "true");
      if (el.hidden !== !visible) {
        el.hidden = !visible;
        if (windows[id].shown) reach(windows[id]);
      }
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
    // The controls in the order a reader sees them, each still in front of those it lies over:
    // the order they were created in becomes their stacking order.
    reading(id, order) {
      const w = windows[id];
      for (const c of w.ctls) {
        if (!c) continue;
        const siblings = [...c.el.parentNode.children].filter((e) => e.classList.contains("nw-ctl"));
        c.el.style.zIndex = siblings.indexOf(c.el) + 1;
      }
      for (const i of order) {
        const c = w.ctls[i];
        if (c) c.el.parentNode.appendChild(c.el);
      }
      for (let i = 0; i < w.ctls.length; i++)
        if (w.ctls[i] && w.ctls[i].kind === "frame") caption(w, i, w.ctls[i].el);
    },
    // A button named with the heading of its row before its caption.
    headed(id, i, heading) {
      const c = windows[id].ctls[i];
      c.heading = windows[id].ctls[heading].el;
      c.el.setAttribute("aria-label", c.heading.textContent + " " + c.el.textContent);
    },
    groupPlace(id, i, index, size, spoken) {
      const el = windows[id].ctls[i].el;
      el.setAttribute("aria-posinset", index);
      el.setAttribute("aria-setsize", size);
      // Heard after the option, as on the desktop; a screen reader in a page reads no group.
      el.setAttribute("aria-description", spoken);
    },
    unseenName(id, text) {
      const w = windows[id];
      let el = w.root.querySelector(":scope > .nw-name");
      if (!el && !text) return;
      if (!el) {
        el = document.createElement("div");
        el.className = "nw-name";
        Object.assign(el.style, { position: "absolute", left: "0", top: "0", width: "1px",
                                  height: "1px", overflow: "hidden", color: "transparent",
                                  fontSize: "1px", pointerEvents: "none" });
        w.root.prepend(el);
      }
      el.textContent = text;
    },
    show(id, first) {
      const w = windows[id];
      status("");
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
      arrive(windows[id]);
      log.push("activate " + windows[id].name);
    },
    focus(id, i) {
      const c = windows[id].ctls[i];
      if (!c) return;
      if (arrival && arrival.w.id === id) arrival.target = c.el;
      else ownFocus(c.el);
    },
    paintBegin(id) { painting = { w: windows[id], ops: [] }; },
    op(kind, x, y, w, h, colour, fill, fill2, mark, on, face, text, xs, n) {
      const o = { kind, x, y, w, h, colour, fill, fill2, mark, on, face, text, xs: [] };
      if (kind === OP.Text) o.xs = Array.from(HEAPF64.subarray(xs, xs + [...text].length));
      painting.ops.push(o);
    },
    paintEnd(id) {
      const w = painting.w;
      w.ops = painting.ops;
      painting = null;
      sharpen(w);
      draw(w);
    },
    // The active window's keys (names as keyName gives them, by spaces), its text to copy and
    // its name, after each change to it.
    keys(id, keys, text, name) {
      taken = new Set(keys.split(" ").filter(Boolean));
      copyText = text;
      document.title = name ? name + " - Namewise" : "Namewise";
    },
    ended() {
      running = false;
      taken = new Set();
      copyText = "";
      document.title = "Namewise";
      queue.length = 0;
      down.clear();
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
          W.record.forEach((field, i) => {
            HEAP32[out + i] = e[field] !== undefined ? e[field] : field === "window" ||
                              field === "control" ? -1 : 0;
          });
          delete document.documentElement.dataset.waiting;
          resolve();
        };
        if (queue.length) take(); else waiting = take;
      });
    },
    queued() { return queue.length; },
  };

  document.addEventListener("keydown", onKey, true);
  document.addEventListener("keyup", onKeyUp, true);
  document.addEventListener("focusin", onFocusIn);
  document.addEventListener("beforecopy", onBeforeCopy);
  document.addEventListener("copy", onCopy);
  watchRatio();
  coarse.addEventListener("change", () => { for (const w of windows) if (w && w.shown) reach(w); });
  // A zoom comes as a resize, and not always as a change of the resolution.
  window.addEventListener("resize", () => {
    // After a turn of the screen, place has fitted the windows it placed again.
    const again = turned();
    for (const w of windows)
      if (w) { sharpen(w); if (w.shown && !(again && w.placed && !w.moved)) fit(w); }
  });
  document.addEventListener("DOMContentLoaded", () => {
    document.getElementById("again").addEventListener("click", () => location.reload());
  });
  Module.onAbort = failed;
  window.addEventListener("error", (e) => { if (e.target === window) failed(e.message); });
  window.addEventListener("unhandledrejection", (e) => failed(e.reason));
  // The style and the faces are loaded before the first window is drawn.
  Module.preRun = (Module.preRun || []).concat([() => {
    const style = document.querySelector("link[href='page.css']");
    if (style && style.media !== "all") {
      addRunDependency("style");
      style.addEventListener("load", () => removeRunDependency("style"));
    }
  }, () => {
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
