// The expression editor, the expression memo, the substitution box and the constants box with
// its calculator: floating panels over the engine's ToolBoxes. The engine decides what every
// button and key does and which window opens, fills or takes the focus; the panels write back
// what the learner types, run each command in question rounds and show the state it leaves.
import { runAsking } from './asking.js';
import { ToolPanel, button, label, row, textField } from './tool-panel.js';
import { TOOL_STYLE } from './tool-style.js';

// The window messages the tools answer: the calculation screen's commands, and the notebook's
// request for the editor on its selected problem.
const TOOL_WINDOWS = new Set(['ExpressionEditor', 'ExpressionMemo', 'SubstitutionBox', 'ConstantsBox']);
const NOTE_EDITOR = 'NoteSikiEditor';
const BOX_FIELDS = ['x', 'y', 'z', 'expr'];

const mods = (e) => [e.shiftKey, e.ctrlKey, e.altKey];

// parts: { engine, calc, session, router, questionBox, notebook?, screen? }. session.refresh()
// runs after every command, so the screen repaints and changed settings are kept.
export function createToolWindows(parts) {
  const w = new ToolWindows(parts);
  return {
    open: (name) => w.open(name),
    openEditorForNotebook: (notebookWindow, onChange) => w.openForNotebook(notebookWindow, onChange),
    toolHasKeys: () => w.hasKeys(),
    tools: w.tools,
  };
}

class ToolWindows {
  #p;
  #tools;
  #busy = false;
  #noteChanged = null;
  #editor = {};
  #memo = {};
  #box = {};
  #consts = {};

  constructor(parts) {
    this.#p = parts;
    this.#tools = new parts.engine.ToolBoxes(parts.calc);
    if (parts.notebook?.window) this.#tools.setNotebook(parts.notebook.window);
    if (!document.getElementById('tool-style')) {
      const style = document.createElement('style');
      style.id = 'tool-style';
      style.textContent = TOOL_STYLE;
      document.head.append(style);
    }
    const layer = document.createElement('div');
    layer.className = 'tool-layer';
    layer.append(this.#buildEditor(), this.#buildMemo(), this.#buildBox(), this.#buildConstants());
    document.body.append(layer);
  }

  get tools() { return this.#tools; }

  open(name) {
    if (name === NOTE_EDITOR) {
      const note = this.#p.notebook;
      if (!note?.window) return false;
      this.openForNotebook(note.window, () => note.refresh());
      return true;
    }
    if (!TOOL_WINDOWS.has(name)) return false;
    // Opening asks nothing; it may come while another command's rounds run.
    this.#tools.command(name, []);
    this.#after(this.#p.calc.messages());
    return true;
  }

  openForNotebook(notebookWindow, onChange) {
    this.#noteChanged = onChange ?? null;
    this.#tools.openEditorForNotebook(notebookWindow);
    this.#after(this.#p.calc.messages());
  }

  hasKeys() {
    const a = document.activeElement;
    return [this.#editor, this.#memo, this.#box, this.#consts].some((t) => t.panel.open && t.panel.contains(a));
  }

  // ---- running the engine ----

  // Runs call(answers) in question rounds; true when the first round's call returned true.
  #run(call) {
    if (this.#busy) return false;
    this.#busy = true;
    this.#sync();
    let first;
    const rounds = runAsking((answers) => {
      const result = call(answers);
      first ??= result;
      return this.#p.calc.messages();
    }, {
      show: (m) => this.#p.router.route(m),
      ask: (m) => this.#p.questionBox.ask(m),
    });
    rounds.finally(() => {
      this.#busy = false;
      // A key the tool does not take is the field's: nothing changed.
      if (first === false) return;
      this.#show(true);
      this.#p.session.refresh();
      // The editor may have written into the notebook or opened it.
      if (this.#tools.state().editor.forNotebook) this.#noteChanged?.();
      else this.#p.notebook?.refresh();
    });
    return first !== false;
  }

  #command(name) {
    this.#run((answers) => this.#tools.command(name, answers));
  }

  // Opening can come while the session hands out another change: the repaint waits for it.
  #after(messages) {
    for (const m of messages) this.#p.router.route(m);
    this.#show(true);
    queueMicrotask(() => this.#p.session.refresh());
  }

  // What the learner typed or moved to, before a command reads it.
  #sync() {
    const t = this.#tools;
    const f = this.#editor.field;
    if (this.#editor.panel.open) t.setEditorField(f.value, f.selectionStart ?? 0, f.selectionEnd ?? 0, false);
    if (this.#box.panel.open) {
      for (const name of BOX_FIELDS) {
        const b = this.#box.fields[name];
        t.setBoxField(name, b.value, b.selectionStart ?? 0, b.selectionEnd ?? 0);
      }
    }
    if (this.#consts.panel.open) {
      t.setConstInput(this.#consts.input.value);
      t.setConstName(this.#consts.name.value);
      t.setConstDigits(Number(this.#consts.digits.value) || 0);
    }
  }

  // ---- showing the state ----

  #show(moveFocus) {
    const s = this.#tools.state();
    this.#showEditor(s.editor);
    this.#showMemo(s.memo);
    this.#showBox(s.box);
    this.#showConstants(s.constants);
    if (moveFocus) this.#focus(s);
  }

  #focus(s) {
    const select = (field, { from, to }) => {
      field.focus();
      field.setSelectionRange(from, to);
    };
    switch (s.focus) {
      case 'editor': if (s.editor.open) select(this.#editor.field, s.editor.field); break;
      case 'memo': if (s.memo.open) this.#memo.list.focus(); break;
      case 'box': if (s.box.open) select(this.#box.fields.expr, s.box.expr); break;
      case 'constants': if (s.constants.open) this.#consts.input.focus(); break;
      default: {
        if (!this.hasKeys()) break;
        (this.#p.screen ?? document.getElementById('screen'))?.focus();
      }
    }
  }

  #showEditor(e) {
    const v = this.#editor;
    v.panel.show(e.open);
    if (!e.open) return;
    v.panel.caption = e.caption;
    v.fieldLabel.textContent = e.label;
    v.field.maxLength = e.maxLength;
    if (v.field.value !== e.field.text) v.field.value = e.field.text;
    v.error.textContent = e.error;
    v.keyLabel.textContent = e.keyDiversion;
    v.keyLabel.classList.toggle('on', e.keyDiversion === 'ON');
  }

  #showMemo(m) {
    const v = this.#memo;
    v.panel.show(m.open);
    if (!m.open) return;
    v.panel.caption = m.caption;
    fillList(v.list, m.entries, m.selected);
  }

  #showBox(b) {
    const v = this.#box;
    v.panel.show(b.open);
    if (!b.open) return;
    v.panel.caption = b.caption;
    for (const name of BOX_FIELDS) {
      if (v.fields[name].value !== b[name].text) v.fields[name].value = b[name].text;
    }
    this.#boxButtons();
  }

  // 式を転送 and ﾒﾓ保存 need an expression, as the desktop's box switches them.
  #boxButtons() {
    const empty = this.#box.fields.expr.value === '';
    this.#box.send.disabled = empty;
    this.#box.memoSave.disabled = empty;
  }

  #showConstants(c) {
    const v = this.#consts;
    v.panel.show(c.open);
    if (!c.open) return;
    v.panel.caption = c.caption;
    v.calcCaption.textContent = c.calcCaption;
    v.input.maxLength = c.inputMax;
    v.name.maxLength = c.nameMax;
    if (v.input.value !== c.input) v.input.value = c.input;
    if (v.name.value !== c.name) v.name.value = c.name;
    v.digits.value = String(c.digits);
    fillList(v.list, c.entries, c.selected);
  }

  // ---- the windows ----

  #buildEditor() {
    const v = this.#editor;
    const c = (name) => () => this.#command(name);
    v.panel = new ToolPanel('tool-editor', 'tool-editor', c('EditorClose'));
    v.fieldLabel = label('');
    v.keyLabel = label('OFF', 'key-diversion');
    v.keyLabel.setAttribute('aria-label', 'キー転用の状態');
    v.field = textField('▼ここで編集(Max256字)▼');
    v.field.classList.add('tool-expr');
    v.field.addEventListener('input', () => {
      const f = v.field;
      this.#tools.setEditorField(f.value, f.selectionStart ?? 0, f.selectionEnd ?? 0, true);
    });
    v.field.addEventListener('keydown', (e) => {
      if (e.isComposing) return;
      const handled = this.#run((answers) => this.#tools.editorKey(e.key, ...mods(e), answers));
      if (handled) e.preventDefault();
    });
    v.error = label('', 'error-line');
    v.error.setAttribute('aria-live', 'polite');
    const solve = button('解', '', c('EditorSolve'), { label: '方程式・不等式を解く' });
    solve.classList.add('solve');
    v.panel.element.append(
      row(v.fieldLabel, button('ｷｰ転用 &K', "[PageUp]→'ｋ' [PageDown]→'ｂ' 　[HOME]→'（'　[END]→'）'　[↓]→'='",
        c('EditorKeyTenyou')), v.keyLabel),
      v.field,
      row(solve, v.error),
      row(
        button('式表示 Ret', '編集した式のみ表示します', c('EditorDisplay')),
        button('計算 Ctrl+Ret', '編集式を計算し、答えも表示します', c('EditorCompute')),
        button('ﾉｰﾄ &N', 'ノートﾍﾟｰｼﾞを表示します', c('EditorNote')),
        button('閉 &C', 'このｴﾃﾞｲﾀを閉じます', c('EditorClose')),
        button('退 &H', 'ｴﾃﾞｨﾀの式を一時退避します。', c('EditorKeepAside')),
        button('挿 &I', '退避した式をｴﾃﾞｨﾀに戻します', c('EditorInsertSaved')),
        button('&Look', '退避した式をLookします', c('EditorLookSaved'), { label: '退避した式を見る' })),
      row(
        button('式ﾒﾓ &M', '式を保存してあるメモをオープンする', c('EditorMemo')),
        button('代入箱 &S', 'ｴﾃﾞｨﾀ中のｘ、ｙに数値を代入する', c('EditorBox')),
        button('条件 &J', '条件設定ﾎﾞｯｸｽを表示します', c('EditorSettings')),
        button('定数 &T', '定数を保存してあるBoxをｵｰﾌﾟﾝします', c('EditorConstants'))));
    return v.panel.element;
  }

  #buildMemo() {
    const v = this.#memo;
    const c = (name) => () => this.#command(name);
    v.panel = new ToolPanel('tool-memo', 'tool-memo', c('MemoClose'));
    v.list = document.createElement('select');
    v.list.setAttribute('aria-label', '式メモの一覧');
    v.list.addEventListener('change', () => {
      this.#tools.selectMemo(v.list.selectedIndex);
      this.#p.session.refresh();
    });
    v.panel.element.append(
      v.list,
      row(
        button('From式ｴﾃﾞｨﾀ▼ &G', 'ｴﾃﾞｨﾀ上の式をﾒﾓに追加', c('MemoFromEditor')),
        button('To式ｴﾃﾞｨﾀ &A', '選択式を､式ｴﾃﾞｨﾀにｺﾋﾟｰする', c('MemoToEditor')),
        button('To代入&Box', '選択式を 値代入Boxに転記', c('MemoToBox')),
        button('&Look', '式を分数の形でちょっと拝見！', c('MemoLook'), { label: '分数の形で見る' })),
      row(
        button('選択式削除 &D', '選択式を削除する', c('MemoDelete')),
        button('全削除 &Z', 'メモにある式を全部削除する', c('MemoDeleteAll')),
        button('終了 &C', '', c('MemoClose'))));
    return v.panel.element;
  }

  #buildBox() {
    const v = this.#box;
    const c = (name) => () => this.#command(name);
    v.panel = new ToolPanel('tool-box', 'tool-box', c('BoxClose'));
    const roles = { x: 'ｘの値', y: 'ｙの値', z: 'ｚの値', expr: '◇文字式＝' };
    v.fields = {};
    for (const name of BOX_FIELDS) {
      const f = textField(roles[name]);
      f.dataset.field = name;
      f.addEventListener('input', () => this.#boxButtons());
      f.addEventListener('keydown', (e) => this.#boxKey(e, name));
      v.fields[name] = f;
    }
    v.fields.expr.classList.add('tool-expr');
    v.send = button('式を転送 &S', '式ｴﾃﾞｨﾀに、値を代入した式をｺﾋﾟｰ', c('BoxSend'));
    v.memoSave = button('ﾒﾓ保存 &R', '代入式をメモにしまう', c('BoxMemoSave'));
    v.panel.element.append(
      row(label('ｘ='), v.fields.x, label('ｙ='), v.fields.y, label('ｚ='), v.fields.z),
      row(label('◇文字式＝'), v.fields.expr),
      row(v.send, button('計算 &K', '', c('BoxCompute')),
        button('&Look', '式を分数の形でちょっと拝見！', c('BoxLook'), { label: '文字式を分数の形で見る' }),
        v.memoSave, button('ﾒﾓ開く &M', 'ｴﾃﾞｨﾀ ﾒﾓを開く', c('BoxMemoOpen')),
        button('閉 &C', 'このボックスを閉じる', c('BoxClose'))));
    v.panel.element.classList.add('values');
    return v.panel.element;
  }

  #boxKey(e, name) {
    if (e.isComposing || this.#busy) return;
    this.#sync();
    if (!this.#tools.boxKey(name, e.key, ...mods(e))) return;
    e.preventDefault();
    const s = this.#tools.state();
    this.#showBox(s.box);
    const f = this.#box.fields[name];
    if (s.focus === 'box') f.setSelectionRange(s.box[name].from, s.box[name].to);
    else this.#focus(s);
  }

  #buildConstants() {
    const v = this.#consts;
    const c = (name) => () => this.#command(name);
    v.panel = new ToolPanel('tool-constants', 'tool-constants', c('ConstClose'));
    v.input = textField('●数値(Max１８ｹﾀ)入力');
    v.name = textField('◇値名');
    v.digits = document.createElement('input');
    v.digits.type = 'number';
    v.digits.min = '1';
    v.digits.max = '18';
    v.digits.setAttribute('aria-label', '有効桁数');
    v.digits.addEventListener('change', () => this.#tools.setConstDigits(Number(v.digits.value) || 0));
    v.list = document.createElement('select');
    v.list.setAttribute('aria-label', '定数の一覧');
    v.list.addEventListener('change', () => this.#tools.selectConst(v.list.selectedIndex));
    const nameLabel = button('◇値名：##', '', c('ConstCopyName'), { label: '◇値名：##' });
    nameLabel.className = 'as-label';
    v.calcCaption = document.createElement('h3');
    const calc = document.createElement('div');
    calc.className = 'calc-buttons';
    for (const f of this.#p.engine.toolCalcButtons()) {
      calc.append(button(f.caption, f.hint, c(f.name), { label: f.role }));
    }
    v.panel.element.append(
      row(label('●数値(Max１８ｹﾀ)入力'), label('有効'), v.digits, label('桁')),
      v.input,
      row(
        button('追加 &A', 'ｺﾝﾎﾞﾎﾞｯｸｽに保存します。', c('ConstAdd')),
        button('挿入 &I', '選択されている値or式をｶｰｿﾙ位置に挿入します。', c('ConstInsert')),
        button('貼 &P', '入力ｴﾃﾞｲﾀの数値を貼り付ける', c('ConstPaste')),
        button('戻 &M', '下欄の選択された数を、入力欄にｺﾋﾟｰする', c('ConstBack')),
        button('消 &Q', 'テキストをクリアーする', c('ConstClear'))),
      row(nameLabel, v.name, label('(Max10字)'),
        button('復 &B', '入力ｴﾃﾞｲﾀの内容を直前に戻す', c('ConstRestore'))),
      v.list,
      row(
        button('選数削 &Y', '選択した定数を削除する', c('ConstDelete')),
        button('全数削 &Z', '全定数を削除する', c('ConstDeleteAll')),
        button('閉 &C', '', c('ConstClose'))),
      v.calcCaption, calc);
    return v.panel.element;
  }
}

function fillList(select, entries, selected) {
  const same = select.options.length === entries.length &&
    entries.every((text, i) => select.options[i].text === text);
  if (!same) {
    select.replaceChildren(...entries.map((text) => new Option(text)));
  }
  select.selectedIndex = selected;
}
