// Stands in for the page and control classes of System.Web.UI, which this platform
// lacks: only the members that edit pages and the project's template pages use.
using System.Collections.Generic;

// Events are declared for pages to handle; nothing here raises them.
#pragma warning disable CS0067

namespace System.Web.UI
{
    public class Control
    {
        public ControlCollection Controls { get; } = new ControlCollection();
        public Page Page => this as Page;
        public event EventHandler Init;
        public event EventHandler Load;
        public event EventHandler PreRender;
    }

    public sealed class ControlCollection
    {
        private readonly List<Control> controls = new();
        public void Add(Control child) => controls.Add(child);
    }

    public sealed class LiteralControl : Control
    {
        public LiteralControl(string text) { Text = text; }
        public string Text { get; set; }
    }

    public class Page : Control
    {
        public bool IsPostBack { get; set; }
        public SessionState.HttpSessionState Session => HttpContext.Current.Session;
        public HttpServerUtility Server { get; } = new HttpServerUtility();
        public HtmlControls.HtmlHead Header { get; } = new HtmlControls.HtmlHead();
    }

    public sealed class ImageClickEventArgs : EventArgs { }
    public delegate void ImageClickEventHandler(object sender, ImageClickEventArgs e);
}

namespace System.Web.UI.HtmlControls
{
    public sealed class HtmlHead : Control { }
}

namespace System.Web.UI.WebControls
{
    public class WebControl : Control
    {
        public string CssClass { get; set; }
    }

    public sealed class Panel : WebControl { }
    public sealed class PlaceHolder : Control { }
    public sealed class Label : WebControl { public string Text { get; set; } }
    public sealed class TextBox : WebControl { public string Text { get; set; } }

    public class Image : WebControl
    {
        public string ImageUrl { get; set; }
        public string AlternateText { get; set; }
    }

    public sealed class HyperLink : WebControl
    {
        public string NavigateUrl { get; set; }
        public string ImageUrl { get; set; }
        public string Text { get; set; }
    }

    public sealed class ImageButton : Image
    {
        public event ImageClickEventHandler Click;
    }

    public sealed class ListItem
    {
        public string Text { get; set; }
        public string Value { get; set; }
    }

    public class DataBoundControl : WebControl
    {
        public object DataSource { get; set; }
        public void DataBind() { }
        public int SelectedIndex { get; set; } = -1;
        public event EventHandler SelectedIndexChanged;
    }

    public sealed class DropDownList : DataBoundControl
    {
        public string DataTextField { get; set; }
        public string DataValueField { get; set; }
        public ListItem SelectedItem { get; set; }
        public string SelectedValue { get; set; }
    }

    public sealed class DataGrid : DataBoundControl { }
}
