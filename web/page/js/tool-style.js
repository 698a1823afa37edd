// The tool windows' look, put into the page once by the tool windows themselves. Each panel
// keeps its desktop form's colour (0x00BBGGRR there); every control is a 44-pixel touch target.
export const TOOL_STYLE = `
.tool-layer { position: fixed; inset: 0; pointer-events: none; z-index: 8; }
.tool-panel { position: absolute; pointer-events: auto; width: min(560px, calc(100vw - 16px));
  max-height: calc(100dvh - 16px); overflow: auto; padding: 0 8px 8px; border: 1px solid #555;
  border-radius: 6px; box-shadow: 0 4px 16px #0005; font-size: 15px; }
.tool-panel[hidden] { display: none; }
.tool-editor { right: 8px; bottom: 8px; background: #ffffc0; }
.tool-memo { right: 8px; top: 108px; background: #c0e0ff; }
.tool-box { right: 8px; top: 250px; background: #c0ffc0; }
.tool-constants { left: 8px; top: 108px; width: min(420px, calc(100vw - 16px)); background: #ffffd0; }
.tool-head { display: flex; align-items: center; gap: 8px; margin: 0 -8px 6px; padding: 0 0 0 8px;
  background: #0a246a; color: #fff; cursor: move; touch-action: none; user-select: none;
  border-radius: 5px 5px 0 0; }
.tool-head h2 { flex: 1; margin: 0; font-size: 14px; font-weight: normal; white-space: nowrap;
  overflow: hidden; text-overflow: ellipsis; }
.tool-head .tool-close { min-width: 44px; min-height: 36px; border: 0; background: transparent;
  color: #fff; font-size: 20px; }
.tool-row { display: flex; flex-wrap: wrap; align-items: center; gap: 4px; margin: 4px 0; }
.tool-panel button { min-height: 44px; min-width: 44px; padding: 0 8px; border: 1px solid #777;
  border-radius: 4px; background: #f0f0f0; }
.tool-panel button:disabled { color: #999; }
.tool-panel button.as-label { border: 0; background: transparent; padding: 0 2px; }
.tool-panel input, .tool-panel select { min-height: 44px; font: inherit; font-size: 16px;
  border: 1px solid #777; border-radius: 3px; padding: 0 6px; background: #fff; }
.tool-panel > input, .tool-panel > select { width: 100%; }
.tool-panel .tool-expr { font-family: var(--gothic); flex: 1; min-width: 0; width: 100%; }
.tool-box .tool-row input:not(.tool-expr) { width: 6.5em; flex: 1; min-width: 4em; }
.tool-panel input[type="number"] { width: 4.5em; }
.tool-label { white-space: nowrap; }
.error-line { color: #c00000; flex: 1; white-space: pre-wrap; }
.key-diversion { color: #0000ff; font-weight: bold; }
.key-diversion.on { color: #ff0000; }
.tool-panel button.solve { font-weight: bold; }
.tool-constants h3 { margin: 10px -8px 4px; padding: 4px 8px; font-size: 14px; font-weight: normal;
  background: #d0e8ff; }
.calc-buttons { display: grid; grid-template-columns: repeat(4, 1fr); gap: 4px; padding: 4px;
  background: #d0e8ff; margin: 0 -8px -8px; }
`;
